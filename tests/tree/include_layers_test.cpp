// The include rules of the source tree: every product folder sits in one layer,
// and a file includes only its own folder's files and those of lower layers,
// so no library depends on one built above it and no include runs in a circle.
// The folders without Qt include no Qt header.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Folder {
  std::string path;  // from the source root; a file belongs to its longest match
  int layer;
  bool withoutQt;
};

// Lowest first: toolkit/core <- records, road <- toolkit/ui <- toolkit/serial
// <- settings, transfer <- edition, road/windows <- app. Folders in one layer
// are peers and include none of each other.
const std::vector<Folder> kFolders = {
    {"toolkit/core", 0, true},  //
    {"records", 1, true},       // with records/formats
    {"road", 1, true},          // the geometry; its windows lie higher
    {"toolkit/ui", 2, false},   //
    {"toolkit/serial", 3, false},
    {"settings", 4, false},
    {"transfer", 4, false},
    {"edition", 5, false},
    {"road/windows", 5, false},
    {"app", 6, false},
};

// Folders that hold no product code.
const std::set<std::string> kOutsideTheProduct = {"tests", "bench", "fuzz", "cmake", "scripts", "data"};

// Source file (from the root) -> the project files it includes, in either
// form.
using IncludeMap = std::map<std::string, std::vector<std::string>>;

struct SourceFile {
  std::vector<std::string> ownIncludes;     // files of the project, "..." or <...>
  std::vector<std::string> systemIncludes;  // every other <...>
};

// An include names a project file when that file lies under the root, in
// whichever form it is written: <road/road_records.h> is as much the
// project's as "road/road_records.h".
SourceFile ReadIncludes(const fs::path& file, const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  SourceFile source;
  std::ifstream in(file);
  std::string line;
  std::smatch match;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, match, include)) continue;
    const std::string target = match[2];
    const bool own = match[1] == "\"" || fs::is_regular_file(root / target);
    (own ? source.ownIncludes : source.systemIncludes).push_back(target);
  }
  return source;
}

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

bool IsBuildFolder(const std::string& name) { return name.rfind("build", 0) == 0 || name.front() == '.'; }

// Every .h and .cpp of the product, by its path from the root.
std::map<std::string, SourceFile> ProductSources(const fs::path& root) {
  std::map<std::string, SourceFile> sources;
  for (const fs::directory_entry& top : fs::directory_iterator(root)) {
    const std::string name = top.path().filename().string();
    if (!top.is_directory() || IsBuildFolder(name) || kOutsideTheProduct.count(name)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
      if (entry.is_regular_file() && IsSource(entry.path()))
        sources[fs::relative(entry.path(), root).generic_string()] = ReadIncludes(entry.path(), root);
    }
  }
  return sources;
}

std::optional<Folder> FolderOf(const std::string& file) {
  std::optional<Folder> found;
  for (const Folder& folder : kFolders) {
    if (file.rfind(folder.path + "/", 0) == 0 && (!found || folder.path.size() > found->path.size())) found = folder;
  }
  return found;
}

// "file includes target" for every include that breaks the layers.
std::vector<std::string> LayerBreaches(const IncludeMap& includes) {
  std::vector<std::string> breaches;
  for (const auto& [file, targets] : includes) {
    const std::optional<Folder> from = FolderOf(file);
    for (const std::string& target : targets) {
      const std::optional<Folder> to = FolderOf(target);
      const bool allowed = from && to && (to->path == from->path || to->layer < from->layer);
      if (!allowed) breaches.push_back(file + " includes " + target);
    }
  }
  return breaches;
}

// The first circle found, as the chain of files that closes it; empty when
// there is none.
std::vector<std::string> IncludeCircle(const IncludeMap& includes) {
  enum class Mark { Open, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> circle;
  auto visit = [&](auto& self, const std::string& file) -> bool {
    marks[file] = Mark::Open;
    path.push_back(file);
    const auto found = includes.find(file);
    if (found != includes.end()) {
      for (const std::string& target : found->second) {
        const auto mark = marks.find(target);
        if (mark != marks.end() && mark->second == Mark::Open) {
          circle.assign(std::find(path.begin(), path.end(), target), path.end());
          circle.push_back(target);
          return true;
        }
        if (mark == marks.end() && self(self, target)) return true;
      }
    }
    path.pop_back();
    marks[file] = Mark::Done;
    return false;
  };
  for (const auto& [file, targets] : includes) {
    if (!marks.count(file) && visit(visit, file)) return circle;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

class SourceTree : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sources_ = ProductSources(VELMORA_SOURCE_ROOT);
    for (const auto& [file, source] : sources_) includes_[file] = source.ownIncludes;
  }
  static std::map<std::string, SourceFile> sources_;
  static IncludeMap includes_;
};

std::map<std::string, SourceFile> SourceTree::sources_;
IncludeMap SourceTree::includes_;

TEST_F(SourceTree, EveryProductFileLiesInALayer) {
  ASSERT_GT(sources_.size(), 100u);
  std::vector<std::string> outside;
  for (const auto& [file, source] : sources_) {
    if (!FolderOf(file) && file.find('/') != std::string::npos) outside.push_back(file);
  }
  EXPECT_TRUE(outside.empty()) << "files in no layer:" << Joined(outside);
}

TEST_F(SourceTree, IncludesRunOnlyToTheSameFolderOrALowerLayer) {
  const std::vector<std::string> breaches = LayerBreaches(includes_);
  EXPECT_TRUE(breaches.empty()) << Joined(breaches);
}

TEST_F(SourceTree, NoIncludeRunsInACircle) {
  const std::vector<std::string> circle = IncludeCircle(includes_);
  EXPECT_TRUE(circle.empty()) << "circle:" << Joined(circle);
}

TEST_F(SourceTree, FoldersWithoutQtIncludeNoQtHeader) {
  std::vector<std::string> found;
  for (const auto& [file, source] : sources_) {
    const std::optional<Folder> folder = FolderOf(file);
    if (!folder || !folder->withoutQt) continue;
    for (const std::string& header : source.systemIncludes) {
      if (header.front() == 'Q' || header.rfind("qt", 0) == 0) found.push_back(file + " includes <" + header + ">");
    }
  }
  EXPECT_TRUE(found.empty()) << Joined(found);
}

// The checks themselves, on a tree small enough to read.
TEST(IncludeRules, FindTheBreachesAndTheCircleOfASmallTree) {
  const IncludeMap tree = {
      {"records/job.h", {"toolkit/core/lines.h", "records/formats/file_format.h"}},
      {"records/formats/file_format.h", {"records/job.h"}},  // same folder: allowed, but a circle
      {"road/axis.h", {"records/job.h"}},                     // a peer
      {"toolkit/ui/form.h", {"app/main_window.h"}},           // upwards
      {"app/main_window.h", {"tests/support/gbk.h", "road/windows/road_window.h"}},
  };
  EXPECT_EQ(LayerBreaches(tree), (std::vector<std::string>{
                                     "app/main_window.h includes tests/support/gbk.h",
                                     "road/axis.h includes records/job.h",
                                     "toolkit/ui/form.h includes app/main_window.h",
                                 }));
  EXPECT_EQ(IncludeCircle(tree),
            (std::vector<std::string>{"records/formats/file_format.h", "records/job.h", "records/formats/file_format.h"}));
  EXPECT_TRUE(IncludeCircle({{"app/a.h", {"app/b.h"}}, {"app/b.h", {}}}).empty());
}

TEST(IncludeRules, TakeAProjectFileInAngleBracketsAsTheProjectsOwn) {
  std::string folder = (fs::temp_directory_path() / "include_rules_XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const fs::path root = folder;
  fs::create_directories(root / "road");
  std::ofstream(root / "road/road_records.h") << "";
  std::ofstream(root / "units.h") << "#include <road/road_records.h>\n#include <vector>\n#include \"records/b.h\"\n";
  const SourceFile source = ReadIncludes(root / "units.h", root);
  fs::remove_all(root);
  EXPECT_EQ(source.ownIncludes, (std::vector<std::string>{"road/road_records.h", "records/b.h"}));
  EXPECT_EQ(source.systemIncludes, std::vector<std::string>{"vector"});
}

}  // namespace
}  // namespace velmora
