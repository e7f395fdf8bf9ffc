#include "engine/base/Files.h"
#include "engine/data/Formats.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace throng {

namespace {

/// Copies a YAML document into DataNodes. Aliases are expanded, so both the depth and the total are bounded.
class YamlConverter {
public:
    YamlConverter(std::shared_ptr<const std::string> file, std::size_t textSize)
        : _file(std::move(file)), _sizeLeft(textSize * 2 + RoomForAliases) {}

    DataNode Convert(const YAML::Node& source, int depth, int ownerLine) {
        // An empty value is marked where the next token starts, which is often a later line.
        const DataOrigin origin{_file, source.IsNull() ? ownerLine : LineOf(source)};
        if (depth > MaxDataDepth)
            throw DataError(origin, "the values are nested too deeply");
        Spend(source, origin);
        DataNode node = ConvertValue(source, depth);
        node.SetOrigin(origin);
        return node;
    }

private:
    static constexpr std::size_t RoomForAliases = 200'000;

    static int LineOf(const YAML::Node& source) { return source.Mark().line + 1; }

    void Spend(const YAML::Node& source, const DataOrigin& origin) {
        const std::size_t size = 1 + source.Scalar().size();
        if (size > _sizeLeft)
            throw DataError(origin, "the aliases expand to too much data");
        _sizeLeft -= size;
    }

    DataNode ConvertValue(const YAML::Node& source, int depth) {
        if (source.IsMap())
            return ConvertMap(source, depth);
        if (source.IsSequence())
            return ConvertList(source, depth);
        if (!source.IsScalar())
            return {};
        const bool isUnquoted = source.Tag() == "?";
        return isUnquoted ? DataNode::Word(source.Scalar()) : DataNode(source.Scalar());
    }

    DataNode ConvertList(const YAML::Node& source, int depth) {
        DataNode list = DataNode::List();
        for (const YAML::Node& item : source)
            list.Add(Convert(item, depth + 1, LineOf(source)));
        return list;
    }

    DataNode ConvertMap(const YAML::Node& source, int depth) {
        DataNode map = DataNode::Map();
        for (const auto& entry : source) {
            const DataOrigin origin{_file, LineOf(entry.first)};
            if (!entry.first.IsScalar())
                throw DataError(origin, "a key must be text");
            Spend(entry.first, origin);
            const std::string& key = entry.first.Scalar();
            if (map.Find(key))
                throw DataError(origin, fmt::format("the key '{}' is given twice", key));
            // A nested block starts a line below its key, but a person looks for the mistake at the key.
            map.Set(key, Convert(entry.second, depth + 1, origin.Line)).SetOrigin(origin);
        }
        return map;
    }

    std::shared_ptr<const std::string> _file;
    std::size_t _sizeLeft;
};

}  // namespace

DataNode ParseYaml(std::string_view text, const std::string& fileName) {
    const auto file = std::make_shared<const std::string>(fileName);
    // The parser would stop there without a word, and the rest of the file would be lost.
    if (const std::size_t marker = text.find("\n---"); marker != std::string_view::npos) {
        const auto line = static_cast<int>(std::ranges::count(text.substr(0, marker), '\n')) + 2;
        throw DataError({file, line}, "a file holds one document, so '---' cannot stand here");
    }
    try {
        return YamlConverter(file, text.size()).Convert(YAML::Load(std::string(text)), 0, 1);
    } catch (const YAML::Exception& error) {
        throw DataError({file, error.mark.line + 1}, error.msg);
    }
}

DataNode ReadYamlFile(const std::filesystem::path& path) {
    const DataOrigin origin{std::make_shared<const std::string>(path.string())};
    // Told before a byte is read: parsing takes about a hundred bytes of memory for each byte of text.
    std::error_code unknownSize;
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknownSize);
        !unknownSize && size > MaxDataFileBytes) {
        throw DataError(origin, fmt::format("the file holds {:.1f} MB, and a data file holds at most {} MB: split it, "
                                            "or remove what does not belong in it",
                                            static_cast<double>(size) / 1e6, MaxDataFileBytes / 1'000'000));
    }
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw DataError(origin, "the file cannot be read");
    return ParseYaml(*text, path.string());
}

}  // namespace throng
