// For the engine's innermost readers and writers of the board and the
// pieces: inline in every caller, whatever else its compiler run holds.
// GCC weighs an inline function against the growth of the whole compiler
// run, and a batch of sources is a large one, so that a change in another
// source of the batch could leave a one-load reader a call in the engine's
// hottest loops. Such a function is called by its name, never through a
// pointer (GCC refuses to compile a call it cannot inline).
#pragma once

#if defined(__GNUC__)
#define KVR_HOT_INLINE [[gnu::always_inline]] inline
#else
#define KVR_HOT_INLINE inline
#endif
