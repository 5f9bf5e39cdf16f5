// Carries the generated resources in a PE file until Yearwise.exe does, so
// the resource check can read them from outside.
int main() { return 0; }
