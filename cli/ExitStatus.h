#pragma once
// The exit statuses of relinkor-cli, which scripts rely on.

namespace relinkor::cli {

inline constexpr int kExitSuccess = 0;
/// The operation failed, or some style files were not copied.
inline constexpr int kExitFailure = 1;
/// The command line was wrong: unknown command, bad value, missing option.
inline constexpr int kExitUsage = 2;
/// A command whose status is its answer (diff's "the same" or "different",
/// check's "every file is there") could not give its answer whole: standard
/// output did not take it.
inline constexpr int kExitNoAnswer = 2;

} // namespace relinkor::cli
