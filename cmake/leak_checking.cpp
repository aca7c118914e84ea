// Linked into every program of a sanitized build. The graphics driver keeps a few blocks in its own globals; were it
// unloaded before the exit, the leak checker would take them for lost, and could not name the culprit of a real leak.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus, which the window library asks about the screensaver, never frees its configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
// Those are expected, so a count of them would only lengthen what a failing start says.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
