// Linked into each program built with the address sanitizer that the tests run. What ASAN_OPTIONS says comes after it.

// The leak check's runtime takes the 16 bytes before any block of a library's thread-local storage that starts 16 bytes
// into a page for a header, which the C library no longer writes there, and reads wherever they point. Whether a block
// starts there depends on where the heap has room, so the check would fail now and then, after the tests had passed.
// Without that reading, leaks are still found, and nothing that thread-local storage holds is taken for one.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the runtime's own name.
    return "intercept_tls_get_addr=0";
}
