#pragma once
// The ways a path chosen for a new file can name a UPS file: the same path,
// a spelling through "..", a symbolic link, a hard link, a bind mount (where
// the test may mount) and another UPS file. The writers' guards are tested
// against each.

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor::testing {

enum class UpsFileAlias {
    SamePath,
    ThroughDotDot,
    SymbolicLink,
    HardLink,
    BindMount,
    OtherUpsFile
};

/// The aliases, in the order above, with a row name each.
struct NamedAlias {
    UpsFileAlias alias;
    const char* name;
};
inline constexpr NamedAlias kUpsFileAliases[] = {
    {UpsFileAlias::SamePath, "the same path"},
    {UpsFileAlias::ThroughDotDot, "through .."},
    {UpsFileAlias::SymbolicLink, "a symbolic link"},
    {UpsFileAlias::HardLink, "a hard link"},
    {UpsFileAlias::BindMount, "a bind mount"},
    {UpsFileAlias::OtherUpsFile, "another UPS file"},
};

/// A name for a new file that leads to the UPS file `upsFile` as `alias`
/// says, made in the folder of `upsFile` under `name` (a link, a mount
/// point, a copy of the UPS file) where the alias needs one. Unmounts a bind
/// mount when it goes.
class AliasOfUpsFile {
public:
    AliasOfUpsFile(const std::filesystem::path& upsFile, UpsFileAlias alias,
                   const std::string& name);
    ~AliasOfUpsFile();
    AliasOfUpsFile(const AliasOfUpsFile&) = delete;
    AliasOfUpsFile& operator=(const AliasOfUpsFile&) = delete;

    /// The path to give the writer; none when this alias cannot be made here
    /// (a bind mount without the right to mount).
    const std::optional<std::filesystem::path>& path() const { return path_; }

private:
    std::optional<std::filesystem::path> path_;
    std::filesystem::path mounted_;
};

} // namespace relinkor::testing
