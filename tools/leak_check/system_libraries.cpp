/// Stands in for the C library's, so that nothing is ever unloaded. What a graphics driver holds in its globals would
/// look leaked once they were gone, with no name left to tell it from a leak of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves a buffer behind when it asks for a message bus that is not there.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
