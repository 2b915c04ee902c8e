/// Stands in for the C library's, so that nothing is ever unloaded. What a graphics driver holds in its globals would
/// look leaked once they were gone, with no name left to tell it from a leak of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
