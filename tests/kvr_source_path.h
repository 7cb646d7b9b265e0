#pragma once
// The folders tests read (samples, fixtures, golden files) and write
// (pictures) are named relative to the source or build tree: only the one
// object that defines these knows where the trees are, so every other test
// object compiles the same in any clone and hits the compiler cache.
// Included into every test object by the build (-include).

// A path under the source tree, e.g. KvrSourcePath("samples").
const char* KvrSourcePath(const char* relative);
// A path under the build tree, e.g. KvrBuildPath("tests/ui/x.png").
const char* KvrBuildPath(const char* relative);
