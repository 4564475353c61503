// Settings that every program of the project gives the address sanitizer, when it is built with one.
//
// The sanitizer follows the thread-local blocks that the C library allocates as a thread first touches a module's
// thread-local data, so that the leak check can scan them. It guesses a block's size from a header that this C
// library no longer writes: a block that happens to start 16 bytes into a page gets a wild size, and the leak check
// at exit crashes while scanning it ("Tracer caught signal 11"), at random, as the heap's layout falls. The C library
// takes those blocks from malloc, so the leak check finds and scans them as heap memory without the sanitizer's
// bookkeeping.

#if defined(__SANITIZE_ADDRESS__)
extern "C" [[gnu::used, gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
