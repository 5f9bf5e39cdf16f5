// Thrown to end a form exchange after the user has been told what is wrong.
// Deliberately not a std::exception: the exchange runner tells it apart from
// real failures.
#pragma once

class CUserException {};
