// Carries the generated resources in a PE file that the host build links
// itself, so its resource check (tests/windows) can read them from outside
// without cross-building Yearwise.exe.
int main() { return 0; }
