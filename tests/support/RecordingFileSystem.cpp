/*
 * Stands between the core and the system's file layer. Calls on paths, open files and open folders
 * are turned into a FileCall and go through enter(), which records them and asks the hook; an
 * error from the hook is returned in place of the system's work. Opened files and folders are
 * wrapped so that their own calls take the same way, and they hold a plain reference to the
 * recorder, so they must not outlive it. The mask and the mount table bypass the record. One mutex
 * guards the record, the hook, the file counter and the mount table set by a test.
 */
#include "tests/support/RecordingFileSystem.h"

#include <optional>
#include <utility>

namespace relinkor::testing {

namespace fs = std::filesystem;
using Op = FileCall::Op;

namespace {

/// An open file of the system's whose calls go through the recorder.
class RecordingFile final : public files::File {
public:
    // The number tells apart two opens of the same path, whose calls would otherwise look alike in
    // the record.
    RecordingFile(RecordingFileSystem& recorder, std::unique_ptr<files::File> real, fs::path path,
                  int number)
        : recorder_(recorder), real_(std::move(real)), path_(std::move(path)), number_(number) {}

    std::error_code readAt(std::uint64_t offset, std::uint8_t* into, std::size_t count,
                           std::size_t& got) override {
        // Zeroed first, so that a read refused by the hook reports no bytes instead of a stale
        // count.
        got = 0;
        if (const auto error = recorder_.enter(call(Op::Read, offset, count))) {
            return error;
        }
        return real_->readAt(offset, into, count, got);
    }
    std::error_code writeAt(std::uint64_t offset, const std::uint8_t* from,
                            std::size_t count) override {
        // The record holds the count asked for, and it is made before the system is called, so it
        // does not show that the bytes were written.
        if (const auto error = recorder_.enter(call(Op::Write, offset, count))) {
            return error;
        }
        return real_->writeAt(offset, from, count);
    }
    std::error_code sync() override {
        if (const auto error = recorder_.enter(call(Op::Sync))) {
            return error;
        }
        return real_->sync();
    }
    std::error_code info(files::FileInfo& out) override {
        if (const auto error = recorder_.enter(call(Op::FileInfo))) {
            return error;
        }
        return real_->info(out);
    }
    files::LockAttempt tryLock(std::error_code& error) override {
        if (const auto answer = lockAnswer(Op::Lock, error)) {
            return *answer;
        }
        return real_->tryLock(error);
    }
    files::LockAttempt tryLockShared(std::error_code& error) override {
        if (const auto answer = lockAnswer(Op::SharedLock, error)) {
            return *answer;
        }
        return real_->tryLockShared(error);
    }
    std::error_code close() override {
        // Even when the hook answers with an error, the real file is closed, so that a simulated
        // failure does not keep it open. The caller sees the hook's error and the real result is
        // dropped.
        if (const auto error = recorder_.enter(call(Op::Close))) {
            real_->close();
            return error;
        }
        return real_->close();
    }

private:
    /// The hook's answer to a lock attempt, if it gives one.
    std::optional<files::LockAttempt> lockAnswer(Op op, std::error_code& error) {
        // Turns the hook's answer into a lock result: resource_unavailable_try_again gives Held
        // with the error cleared, another error gives Failed with the error kept, and no error
        // gives nothing, which sends the attempt on to the system.
        error = recorder_.enter(call(op));
        if (error == std::errc::resource_unavailable_try_again) {
            error.clear();
            return files::LockAttempt::Held;
        }
        if (error) {
            return files::LockAttempt::Failed;
        }
        return std::nullopt;
    }

    // Calls without an offset or count, such as a sync, record 0 for both.
    FileCall call(Op op, std::uint64_t offset = 0, std::size_t count = 0) const {
        FileCall made{op, path_, number_};
        made.offset = offset;
        made.count = count;
        return made;
    }

    RecordingFileSystem& recorder_;
    std::unique_ptr<files::File> real_;
    fs::path path_;
    int number_;
};

// Leaves the file number at 0, the mark of a call on a path.
FileCall onPath(Op op, const fs::path& path) {
    return FileCall{op, path};
}

/// An open folder of the system's whose calls go through the recorder, each
/// on the path of the entry it names.
class RecordingFolder final : public files::Folder {
public:
    RecordingFolder(RecordingFileSystem& recorder, std::unique_ptr<files::Folder> real,
                    fs::path path)
        : recorder_(recorder), real_(std::move(real)), path_(std::move(path)) {}

    // Recorded as an Info on the folder's path, so a hook cannot tell it from an info() asked by
    // path.
    std::error_code info(files::FileInfo& out) override {
        if (const auto error = recorder_.enter(onPath(Op::Info, path_))) {
            return error;
        }
        return real_->info(out);
    }
    std::error_code entries(std::vector<files::FolderEntry>& out) override {
        // Emptied before the hook is asked, so that a refused listing leaves no entries from an
        // earlier one.
        out.clear();
        if (const auto error = recorder_.enter(onPath(Op::List, path_))) {
            return error;
        }
        return real_->entries(out);
    }
    std::error_code entryInfo(const std::string& name, files::FileInfo& out) override {
        if (const auto error = recorder_.enter(onPath(Op::LinkInfo, path_ / name))) {
            return error;
        }
        return real_->entryInfo(name, out);
    }
    std::unique_ptr<files::Folder> openFolder(const std::string& name,
                                              std::error_code& error) override {
        // The assignment is meant: error takes the hook's answer, which also clears an old error
        // when the call may go on.
        if ((error = recorder_.enter(onPath(Op::OpenFolder, path_ / name)))) {
            return nullptr;
        }
        // The inner folder is wrapped under the joined path, so a walk stays recorded at any
        // depth.
        return recorder_.wrappedFolder(real_->openFolder(name, error), path_ / name);
    }
    std::unique_ptr<files::File> openFile(const std::string& name,
                                          std::error_code& error) override {
        FileCall call = onPath(Op::Open, path_ / name);
        // openFile() takes no mode, so the record is given the one that describes it.
        call.mode = files::OpenMode::ReadNoLink;
        if ((error = recorder_.enter(call))) {
            return nullptr;
        }
        return recorder_.wrapped(real_->openFile(name, error), path_ / name);
    }

private:
    RecordingFileSystem& recorder_;
    std::unique_ptr<files::Folder> real_;
    fs::path path_;
};

} // namespace

std::string opName(Op op) {
    // Indexed by the value of Op, so the names must stand in the order of the enum: Open is 0 and
    // ReadLink, the last, is 20. A new operation needs its name at the same position, or the
    // lookup gives a wrong name or reads past the end.
    static const char* const names[] = {
        "Open",         "CreateTemporary", "Info",       "LinkInfo", "Rename", "Remove",
        "CreateFolder", "SetPermissions",  "SyncFolder", "List",     "Space",  "Watch",
        "Read",         "Write",           "Sync",       "FileInfo", "Lock",   "Close",
        "SharedLock",   "OpenFolder",      "ReadLink"};
    return names[static_cast<int>(op)];
}

// inUse_ is the last member, so the recorder is put in use only when its mutex, record and hook
// exist, and is taken out of use before they are destroyed.
RecordingFileSystem::RecordingFileSystem() : system_(files::systemFileSystem()), inUse_(*this) {}

RecordingFileSystem::~RecordingFileSystem() = default;

void RecordingFileSystem::setHook(Hook hook) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A call that has already copied the old hook in enter() still runs that one.
    hook_ = std::move(hook);
}

std::vector<FileCall> RecordingFileSystem::calls() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A copy, so a test can go through it while other threads go on recording.
    return calls_;
}

std::vector<FileCall> RecordingFileSystem::callsOn(const fs::path& path) const {
    std::vector<FileCall> on;
    for (const FileCall& call : calls()) {
        // A rename is found under its old and its new name. Other calls have an empty `to`, so an
        // empty path would match all of them. Paths are compared as written: "a/./b" is not "a/b".
        if (call.path == path || call.to == path) {
            on.push_back(call);
        }
    }
    return on;
}

std::error_code RecordingFileSystem::enter(const FileCall& call) {
    Hook hook;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the hook is asked, so calls that the hook refuses are in the record too.
        calls_.push_back(call);
        // The hook runs from a copy, so one that calls setHook() does not replace the function it
        // is running in.
        hook = hook_;
    }
    // Called without the lock: a hook may use the file system itself.
    return hook ? hook(call) : std::error_code();
}

std::unique_ptr<files::File> RecordingFileSystem::wrapped(std::unique_ptr<files::File> file,
                                                          const fs::path& path) {
    // A failed open returns here and uses up no number, so the numbers of opened files run 1, 2, 3
    // without gaps.
    if (!file) {
        return nullptr;
    }
    int number = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        number = ++opened_;
    }
    return std::make_unique<RecordingFile>(*this, std::move(file), path, number);
}

std::unique_ptr<files::Folder>
RecordingFileSystem::wrappedFolder(std::unique_ptr<files::Folder> folder, const fs::path& path) {
    if (!folder) {
        return nullptr;
    }
    // Folders get no number; their calls are recorded as calls on paths.
    return std::make_unique<RecordingFolder>(*this, std::move(folder), path);
}

std::unique_ptr<files::Folder> RecordingFileSystem::openFolder(const fs::path& path,
                                                               std::error_code& error) {
    if ((error = enter(onPath(Op::OpenFolder, path)))) {
        return nullptr;
    }
    return wrappedFolder(system_.openFolder(path, error), path);
}

std::unique_ptr<files::File> RecordingFileSystem::open(const fs::path& path, files::OpenMode mode,
                                                       std::error_code& error) {
    FileCall call = onPath(Op::Open, path);
    call.mode = mode;
    // A refused open ends here, with the hook's error in `error` and the system untouched.
    if ((error = enter(call))) {
        return nullptr;
    }
    return wrapped(system_.open(path, mode, error), path);
}

std::unique_ptr<files::File> RecordingFileSystem::createTemporary(const fs::path& folder,
                                                                  const std::string& prefix,
                                                                  unsigned permissions,
                                                                  fs::path& created,
                                                                  std::error_code& error) {
    // Recorded on the folder, since the file's own path is not known until the system has made it.
    // If the hook refuses, `created` is left as it was.
    if ((error = enter(onPath(Op::CreateTemporary, folder)))) {
        return nullptr;
    }
    auto file = system_.createTemporary(folder, prefix, permissions, created, error);
    // The file's later calls are recorded under the path just filled in, so callsOn(created) finds
    // them but not the CreateTemporary itself.
    return wrapped(std::move(file), created);
}

std::error_code RecordingFileSystem::info(const fs::path& path, files::FileInfo& out) {
    if (const auto error = enter(onPath(Op::Info, path))) {
        return error;
    }
    return system_.info(path, out);
}

std::error_code RecordingFileSystem::linkInfo(const fs::path& path, files::FileInfo& out) {
    if (const auto error = enter(onPath(Op::LinkInfo, path))) {
        return error;
    }
    return system_.linkInfo(path, out);
}

std::error_code RecordingFileSystem::rename(const fs::path& from, const fs::path& to) {
    FileCall call = onPath(Op::Rename, from);
    // Set before enter(), so that the hook sees both names and can act on either before the rename
    // happens.
    call.to = to;
    if (const auto error = enter(call)) {
        return error;
    }
    return system_.rename(from, to);
}

std::error_code RecordingFileSystem::remove(const fs::path& path) {
    if (const auto error = enter(onPath(Op::Remove, path))) {
        return error;
    }
    return system_.remove(path);
}

std::error_code RecordingFileSystem::createFolder(const fs::path& path, unsigned permissions) {
    if (const auto error = enter(onPath(Op::CreateFolder, path))) {
        return error;
    }
    return system_.createFolder(path, permissions);
}

std::error_code RecordingFileSystem::setPermissions(const fs::path& path, unsigned permissions) {
    if (const auto error = enter(onPath(Op::SetPermissions, path))) {
        return error;
    }
    return system_.setPermissions(path, permissions);
}

std::error_code RecordingFileSystem::syncFolder(const fs::path& folder) {
    if (const auto error = enter(onPath(Op::SyncFolder, folder))) {
        return error;
    }
    return system_.syncFolder(folder);
}

std::error_code RecordingFileSystem::readLink(const fs::path& link, fs::path& target) {
    if (const auto error = enter(onPath(Op::ReadLink, link))) {
        return error;
    }
    return system_.readLink(link, target);
}

std::error_code RecordingFileSystem::list(const fs::path& folder, std::vector<std::string>& names) {
    // On a refusal `names` is left as the caller passed it.
    if (const auto error = enter(onPath(Op::List, folder))) {
        return error;
    }
    return system_.list(folder, names);
}

unsigned RecordingFileSystem::creationMask() {
    return system_.creationMask();
}

std::error_code RecordingFileSystem::space(const fs::path& path, files::SpaceInfo& out) {
    if (const auto error = enter(onPath(Op::Space, path))) {
        return error;
    }
    return system_.space(path, out);
}

std::unique_ptr<files::ChangeWatch> RecordingFileSystem::watch(std::error_code& error) {
    // A watch names no path, so its record has an empty one. The watch returned is the system's
    // own, and calls made on it are not recorded.
    if ((error = enter(onPath(Op::Watch, {})))) {
        return nullptr;
    }
    return system_.watch(error);
}

std::size_t findCall(const std::vector<FileCall>& calls,
                     const std::function<bool(const FileCall&)>& matches, std::size_t from) {
    // A `from` at or past the end finds nothing and gives calls.size(). Passing the last position
    // found plus 1 searches for the next match, which lets a test check the order of calls.
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (matches(calls[i])) {
            return i;
        }
    }
    return calls.size();
}

void RecordingFileSystem::setMountTable(std::optional<std::string> table) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // An empty table is still a table, with nothing mounted; only std::nullopt brings back the
    // system's.
    mountTable_ = std::move(table);
}

// Does not go through enter(), so a hook can neither see nor refuse it. The lock ends before the
// base class's version runs, because mutex_ cannot be taken twice by one thread and enter() takes
// it too.
std::error_code RecordingFileSystem::mountTable(std::string& text) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (mountTable_) {
            text = *mountTable_;
            return {};
        }
    }
    return FileSystem::mountTable(text);
}

std::string mountLine(const fs::path& folder) {
    std::string escaped;
    for (const char c : folder.string()) {
        // Only spaces are replaced: "/mnt/my disk" becomes "/mnt/my\040disk". Left as it is, the
        // space would end the mount point field early.
        escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    }
    // In a mountinfo line the mount point is the fifth field, and the file system's type and
    // source follow the lone hyphen. All but the folder is fixed, so the lines for two folders
    // share their ids and their device.
    return "36 35 98:0 / " + escaped + " rw,relatime shared:1 - vfat /dev/sdb1 rw\n";
}

} // namespace relinkor::testing
