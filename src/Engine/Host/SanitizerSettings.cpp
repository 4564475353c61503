// What the sanitizers' runtimes ask the program for, when they are linked in.

#ifdef __SANITIZE_ADDRESS__

/// Fontconfig loses a few hundred bytes while it reads the system's configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

#endif
