/*
 * Turns a trace of system calls into the ordered list of changes made to the files directly inside
 * one folder. CallReader joins interrupted lines and parses them into calls; FolderFollower takes
 * these in order and keeps the names, contents and open descriptors that later calls depend on. A
 * file is known by a number that outlives its name, so writes through an open descriptor still
 * reach it after a rename. The follower starts with no names, so files must be created within the
 * trace. A change that it recognises but cannot express throws, since leaving it out would falsify
 * the list.
 */
#include "soak/power/FolderTrace.h"

#include "engine/base/Text.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace throng {

namespace fs = std::filesystem;

// Besides the calls that Take turns into operations, this names others, such as writev and link,
// that it refuses when it finds them touching the folder.
const char* const TracedCalls = "open,openat,creat,close,write,pwrite64,writev,pwritev,pwritev2,fsync,fdatasync,"
                                "sync_file_range,rename,renameat,renameat2,unlink,unlinkat,truncate,ftruncate,"
                                "fallocate,mkdir,mkdirat,rmdir,link,linkat,symlink,symlinkat,dup2,dup3";

std::string FolderOperation::Describe() const {
    switch (What) {
    case Kind::Create: return "create " + Name;
    case Kind::Write: return fmt::format("write {} bytes at {} of {}", Bytes.size(), Offset, Name);
    // For a truncation, Offset holds the new length and not a position.
    case Kind::Truncate: return fmt::format("cut {} to {} bytes", Name, Offset);
    case Kind::Sync: return "sync " + Name;
    case Kind::Rename: return fmt::format("rename {} -> {}", Name, NewName);
    case Kind::Unlink: return "delete " + Name;
    case Kind::SyncFolder: return "sync the folder";
    }
    return {};
}

namespace {

/// One finished call: its name, its arguments as written, and what it returned.
struct Call {
    std::string Name;
    std::vector<std::string> Arguments;
    std::string Result;

    // A failure starts with a minus, as in "-1 ENOENT", and a question mark stands where the call
    // has no known result.
    bool HasSucceeded() const { return !Result.empty() && Result[0] != '-' && Result[0] != '?'; }
};

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    throw std::runtime_error(fmt::format("the trace holds '{}' where a hex digit belongs", digit));
}

/// "\x2f\x74..." as the tracer writes every string.
std::string Unhex(std::string_view text) {
    std::string bytes;
    // Each byte takes four characters: "\x2f" gives 2 * 16 + 15 = 47, a slash. Reading stops at
    // the first group that is incomplete or of another form.
    for (std::size_t i = 0; i + 3 < text.size() && text.substr(i, 2) == "\\x"; i += 4)
        bytes += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
    return bytes;
}

// Splits at a comma and space outside all brackets, so "4<\x2f>, [{a, b}], 2" gives three
// arguments. Quotes are not tracked: this relies on strings being written in hex, where no comma
// or bracket can appear.
std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // Each comparison counts as 1 or 0, so an opening bracket adds one level and a closing one
        // takes it away.
        depth += (character == '[' || character == '{' || character == '<') -
                 (character == ']' || character == '}' || character == '>');
        if (depth == 0 && character == ',' && i + 1 < text.size() && text[i + 1] == ' ') {
            arguments.emplace_back(text.substr(start, i - start));
            start = i + 2;
        }
    }
    if (start < text.size())
        arguments.emplace_back(text.substr(start));
    return arguments;
}

// The arguments end at the last ") = ", and the result is all that follows it. Lines without this
// form, such as notes of signals and exits, give nothing and are passed over by the reader.
std::optional<Call> ParseCall(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(") = ");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    return Call{.Name = std::string(text.substr(0, open)),
                .Arguments = SplitArguments(text.substr(open + 1, close - open - 1)),
                .Result = std::string(text.substr(close + 4))};
}

/// Joins the halves of calls that another thread's call interrupted in the trace.
class CallReader {
public:
    explicit CallReader(const fs::path& trace) : _file(trace) {
        if (!_file)
            throw std::runtime_error("cannot read the trace " + trace.string());
    }

    std::optional<Call> Next() {
        for (std::string line; std::getline(_file, line);) {
            // The process's number is padded to a width, so that a short one has more than one space after it.
            const std::size_t space = line.find(' ');
            const std::size_t call = line.find_first_not_of(' ', space);
            if (call == std::string::npos)
                continue;
            const std::string process = line.substr(0, space);
            std::string text = line.substr(call);
            constexpr std::string_view unfinished = " <unfinished ...>";
            if (text.ends_with(unfinished)) {
                // One entry per process number is enough, because a thread can be inside only one
                // call at a time.
                _unfinished[process] = text.substr(0, text.size() - unfinished.size());
                continue;
            }
            if (text.starts_with("<... ")) {
                const std::size_t resumed = text.find("resumed>");
                const auto begun = _unfinished.find(process);
                if (resumed == std::string::npos || begun == _unfinished.end())
                    continue;
                // The 8 is the length of "resumed>". A begun "fsync(4" and a resumed ") = 0"
                // become "fsync(4) = 0", which takes its place in the order where the call
                // finished, not where it began.
                text = begun->second + text.substr(resumed + 8);
                _unfinished.erase(begun);
            }
            if (std::optional<Call> call = ParseCall(text))
                return call;
        }
        return std::nullopt;
    }

private:
    std::ifstream _file;
    std::map<std::string, std::string> _unfinished;
};

/// "4<\x2f...>", "AT_FDCWD<\x2f...>": the number and the path that the tracer found for it.
struct Descriptor {
    std::optional<int> Number;
    fs::path Path;
};

// Also reads the result of an open, which has the same form. Without a '<' the whole text is tried
// as the number and the path stays empty.
Descriptor ParseDescriptor(std::string_view text) {
    Descriptor descriptor;
    const std::size_t open = text.find('<');
    if (open != std::string_view::npos && text.ends_with('>'))
        descriptor.Path = Unhex(text.substr(open + 1, text.size() - open - 2));
    descriptor.Number = ParseInteger(text.substr(0, open));
    return descriptor;
}

std::string ParseString(std::string_view text) {
    // A string that the tracer shortened has dots after its closing quote and is refused here, so
    // that no write is taken with bytes missing.
    if (text.size() < 2 || text.front() != '"' || !text.ends_with('"'))
        throw std::runtime_error(fmt::format("the trace holds {} where a string belongs", text.substr(0, 40)));
    return Unhex(text.substr(1, text.size() - 2));
}

std::uint64_t ParseNumber(std::string_view text) {
    const std::optional<std::int64_t> number = ParseInteger(text);
    // A negative number must not reach the cast, which would turn -1 into the largest unsigned
    // value.
    if (!number || *number < 0)
        throw std::runtime_error(fmt::format("the trace holds {} where a size belongs", text));
    return static_cast<std::uint64_t>(*number);
}

/// Follows the folder's names and the open descriptors of its files through the calls.
class FolderFollower {
public:
    explicit FolderFollower(fs::path folder) : _folder(std::move(folder)) {}

    std::vector<FolderOperation> Operations;

    void Take(const Call& call) {
        const std::vector<std::string>& arguments = call.Arguments;
        const auto argument = [&](std::size_t index) -> const std::string& {
            if (index >= arguments.size())
                throw std::runtime_error(fmt::format("{} has too few arguments in the trace", call.Name));
            return arguments[index];
        };
        // Handled before the check for success, because Linux can free the number even when close
        // reports an error.
        if (call.Name == "close") {
            if (const std::optional<int> number = ParseDescriptor(argument(0)).Number)
                _open.erase(*number);
            return;
        }
        if (!call.HasSucceeded())
            return;
        if (call.Name == "openat") {
            Open(Resolve(argument(0), argument(1)), argument(2), call.Result);
        } else if (call.Name == "open") {
            Open(Resolve("", argument(0)), argument(1), call.Result);
        } else if (call.Name == "creat") {
            Open(Resolve("", argument(0)), "O_WRONLY|O_CREAT|O_TRUNC", call.Result);
        } else if (call.Name == "write" || call.Name == "pwrite64") {
            if (OpenFile* file = FileOf(argument(0))) {
                // A write may take fewer bytes than it was given: of 100 offered with a result of
                // 60, only the first 60 are kept.
                std::string bytes = ParseString(argument(1)).substr(0, ParseNumber(call.Result));
                // pwrite64 brings its own offset, an appending file writes at the end of its
                // contents so far, and any other write goes to the descriptor's position.
                const std::uint64_t offset = call.Name == "pwrite64" ? ParseNumber(argument(3))
                                             : file->Appends         ? _contents[file->File].size()
                                                                     : file->Offset;
                // pwrite64 leaves the position alone. A plain write of 5 bytes at 10 moves it to
                // 15.
                if (call.Name == "write")
                    file->Offset = offset + bytes.size();
                Apply({.What = FolderOperation::Kind::Write,
                       .File = file->File,
                       .Offset = offset,
                       .Bytes = std::move(bytes)});
            }
        } else if (call.Name == "fsync" || call.Name == "fdatasync") {
            const Descriptor descriptor = ParseDescriptor(argument(0));
            // The folder's own descriptor is never in _open, so it is recognised by its path.
            if (descriptor.Path == _folder)
                Operations.push_back({.What = FolderOperation::Kind::SyncFolder});
            else if (OpenFile* file = FileOf(argument(0)))
                Apply({.What = FolderOperation::Kind::Sync, .File = file->File});
        } else if (call.Name == "ftruncate") {
            if (OpenFile* file = FileOf(argument(0)))
                Apply(
                    {.What = FolderOperation::Kind::Truncate, .File = file->File, .Offset = ParseNumber(argument(1))});
        } else if (call.Name == "rename" || call.Name == "renameat" || call.Name == "renameat2") {
            const bool isAt = call.Name != "rename";
            const fs::path from = isAt ? Resolve(argument(0), argument(1)) : Resolve("", argument(0));
            const fs::path to = isAt ? Resolve(argument(2), argument(3)) : Resolve("", argument(1));
            // A move across the folder's edge would bring in unknown contents or take a file out
            // of sight. A move wholly outside is ignored.
            if (IsInFolder(from) != IsInFolder(to))
                Unfollowed(call, from.string() + " -> " + to.string());
            if (IsInFolder(from))
                Rename(from.filename(), to.filename(), call);
        } else if (call.Name == "unlink" || call.Name == "unlinkat") {
            const fs::path path = call.Name == "unlink" ? Resolve("", argument(0)) : Resolve(argument(0), argument(1));
            if (IsInFolder(path)) {
                if (call.Name == "unlinkat" && Contains(argument(2), "AT_REMOVEDIR"))
                    Unfollowed(call, path.string());
                Unlink(path.filename(), call);
            }
        } else {
            // The rest are followed only where they do not touch the folder.
            for (const std::string& text : arguments) {
                if (text.starts_with('"') && IsInFolder(Resolve("", text)))
                    Unfollowed(call, Resolve("", text).string());
            }
            if (call.Name.starts_with("dup") && FileOf(argument(1)))
                Unfollowed(call, "a copy of a descriptor of one of its files");
            // These name their file by descriptor alone, so the check of path arguments above
            // cannot catch them.
            if ((call.Name.starts_with("pwritev") || call.Name == "writev" || call.Name == "fallocate" ||
                 call.Name == "sync_file_range") &&
                FileOf(argument(0)))
                Unfollowed(call, ParseDescriptor(argument(0)).Path.string());
        }
    }

private:
    // Belongs to one descriptor: two opens of the same file share its number and contents, but
    // each has its own position.
    struct OpenFile {
        int File = -1;
        std::uint64_t Offset = 0;
        bool Appends = false;
    };

    [[noreturn]] static void Unfollowed(const Call& call, const std::string& what) {
        throw std::runtime_error(
            fmt::format("the trace holds a {} of {} that the power cuts do not model", call.Name, what));
    }

    /// A path argument, against the descriptor it is relative to; "" is the working folder.
    fs::path Resolve(std::string_view base, std::string_view text) const {
        const fs::path path = ParseString(text);
        if (path.is_absolute())
            return path.lexically_normal();
        const fs::path from = base.empty() ? fs::current_path() : ParseDescriptor(base).Path;
        return (from / path).lexically_normal();
    }

    // Holds for direct children only, neither for the folder itself nor for anything in a
    // subfolder.
    bool IsInFolder(const fs::path& path) const { return path.parent_path() == _folder; }

    OpenFile* FileOf(std::string_view text) {
        const Descriptor descriptor = ParseDescriptor(text);
        const auto open = descriptor.Number ? _open.find(*descriptor.Number) : _open.end();
        return open == _open.end() ? nullptr : &open->second;
    }

    void Open(const fs::path& path, std::string_view flags, std::string_view result) {
        const std::optional<int> number = ParseDescriptor(result).Number;
        if (!number)
            return;
        // The system has just given this number out, so whatever it meant before is over.
        // Forgetting it must precede the folder check, or writes to an outside file would be
        // credited to the old one.
        _open.erase(*number);
        if (!IsInFolder(path))
            return;
        const std::string name = path.filename();
        auto named = _names.find(name);
        if (named == _names.end()) {
            if (!Contains(flags, "O_CREAT"))
                throw std::runtime_error("the trace opens " + name + ", which it never saw made");
            named = _names.emplace(name, _nextFile).first;
            Apply({.What = FolderOperation::Kind::Create, .File = _nextFile++, .Name = name});
        } else if (Contains(flags, "O_TRUNC")) {
            Apply({.What = FolderOperation::Kind::Truncate, .File = named->second, .Offset = 0});
        }
        _open[*number] = {.File = named->second, .Appends = Contains(flags, "O_APPEND")};
    }

    void Rename(const std::string& from, const std::string& to, const Call& call) {
        const auto named = _names.find(from);
        if (named == _names.end())
            Unfollowed(call, from + ", a name that it never saw made,");
        const int file = named->second;
        _names.erase(named);
        // A file that already had the new name loses it here without an Unlink of its own, while
        // its contents and open descriptors stay under its number.
        _names[to] = file;
        Apply({.What = FolderOperation::Kind::Rename, .File = file, .Name = from, .NewName = to});
    }

    void Unlink(const std::string& name, const Call& call) {
        const auto named = _names.find(name);
        if (named == _names.end())
            Unfollowed(call, name + ", a name that it never saw made,");
        const int file = named->second;
        _names.erase(named);
        // The name is passed along because it has just left _names, where Apply would look for it.
        Apply({.What = FolderOperation::Kind::Unlink, .File = file, .Name = name});
    }

    /// Keeps the contents that appends and later names need, and names the file as it is called now.
    void Apply(FolderOperation operation) {
        // Looks the name up by number. It stays empty for a file that was deleted or replaced
        // while a descriptor was still open.
        if (operation.Name.empty()) {
            for (const auto& [name, file] : _names) {
                if (file == operation.File)
                    operation.Name = name;
            }
        }
        std::string& contents = _contents[operation.File];
        if (operation.What == FolderOperation::Kind::Write) {
            // Fills a gap with zero bytes, as the system does: 3 bytes written at 10 into a file
            // of 4 make it 13 long, with zeros at 4 to 9.
            if (contents.size() < operation.Offset + operation.Bytes.size())
                contents.resize(operation.Offset + operation.Bytes.size());
            contents.replace(operation.Offset, operation.Bytes.size(), operation.Bytes);
        } else if (operation.What == FolderOperation::Kind::Truncate) {
            // This can also lengthen the file, again with zero bytes.
            contents.resize(operation.Offset);
        }
        Operations.push_back(std::move(operation));
    }

    fs::path _folder;
    std::map<std::string, int> _names;
    std::map<int, std::string> _contents;
    std::map<int, OpenFile> _open;
    // Only ever goes up, so a name that is deleted and made again stands for a new file.
    int _nextFile = 0;
};

}  // namespace

std::vector<FolderOperation> ReadFolderTrace(const fs::path& trace, const fs::path& folder) {
    // Paths are compared as text, so the folder must be absolute and free of links; canonical sees
    // to both and throws if the folder does not exist.
    FolderFollower follower(fs::canonical(folder));
    CallReader reader(trace);
    while (const std::optional<Call> call = reader.Next())
        follower.Take(*call);
    // A member is not moved out by a plain return, so without std::move all the written bytes
    // would be copied.
    return std::move(follower.Operations);
}

}  // namespace throng
