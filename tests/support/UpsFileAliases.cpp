/*
 * Prepares, beside a UPS file, the path that the chosen alias calls for. Links and copies stay
 * behind for the owner of the folder to remove; only a bind mount is undone by the destructor.
 */
#include "tests/support/UpsFileAliases.h"

#include <fstream>
#include <stdexcept>
#include <sys/mount.h>

namespace relinkor::testing {

namespace fs = std::filesystem;

AliasOfUpsFile::AliasOfUpsFile(const fs::path& upsFile, UpsFileAlias alias,
                               const std::string& name) {
    const fs::path folder = upsFile.parent_path();
    const fs::path named = folder / name;
    switch (alias) {
    case UpsFileAlias::SamePath:
        path_ = upsFile;
        break;
    case UpsFileAlias::ThroughDotDot:
        fs::create_directories(folder / "sub");
        // The folder "sub" has to exist, because the system looks it up before going back through
        // "..".
        path_ = folder / "sub" / ".." / upsFile.filename();
        break;
    case UpsFileAlias::SymbolicLink:
        fs::create_symlink(upsFile.filename(), named);
        path_ = named;
        break;
    case UpsFileAlias::HardLink:
        fs::create_hard_link(upsFile, named);
        path_ = named;
        break;
    case UpsFileAlias::BindMount:
        // A file can only be bound over an existing file. If the mount fails, path_ stays empty.
        std::ofstream(named).put('\0');
        if (::mount(upsFile.c_str(), named.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = named;
            path_ = named;
        }
        break;
    case UpsFileAlias::OtherUpsFile:
        fs::copy_file(upsFile, named);
        path_ = named;
        break;
    }
}

AliasOfUpsFile::~AliasOfUpsFile() {
    if (!mounted_.empty()) {
        ::umount2(mounted_.c_str(), MNT_DETACH);
    }
}

} // namespace relinkor::testing
