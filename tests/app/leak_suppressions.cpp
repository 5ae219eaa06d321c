// fontconfig keeps its caches until the process ends; LeakSanitizer would
// report them at exit of every Qt test. Leaks of the program's own code are
// still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
