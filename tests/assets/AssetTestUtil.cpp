/*
 * Finds, scans and decodes art for the asset tests. File reads go through read_bytes, which
 * reports failure as an empty vector; load_asset turns that into an empty image, so callers test
 * for emptiness. asset_literals takes quoted picture paths out of source text, while
 * parse_manifest turns table lines into rows whose path is either given or built from family and
 * id. Both yield paths relative to source_root, the form load_asset expects.
 */
#include "AssetTestUtil.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace asset_test {

std::filesystem::path source_root() {
  return std::filesystem::path(GLIMMY_SOURCE_DIR);
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  // Stream buffer iterators copy raw bytes; formatted reading would skip whitespace.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> asset_literals(const std::string& text) {
  // Group 1 is the path without its quotes. The `re` delimiter is needed because the pattern
  // itself contains `)"`, which would end a plain raw string. Deeper subfolders match, since the
  // file part may hold slashes.
  static const std::regex lit(R"re("(assets/[A-Za-z0-9_]+/[^"\\\s]*\.(?:svg|png))")re");
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), lit); it != std::sregex_iterator();
       ++it) {
    std::string p = (*it)[1].str();
    if (p.find('%') != std::string::npos) continue;
    if (seen.insert(p).second) out.push_back(p);
  }
  return out;
}

namespace {
// Family of a manifest line -> folder under assets/ (the generator's table).
const std::map<std::string, std::string>& families() {
  // Keys are lower case because parse_manifest lowers the family before looking it up.
  static const std::map<std::string, std::string> f = {
      {"dishes", "dishes"},       {"dish", "dishes"},
      {"foods", "dishes"},        {"food", "dishes"},
      {"customers", "customers"}, {"customer", "customers"},
      {"guests", "customers"},    {"guest", "customers"},
      {"bosses", "customers"},    {"boss", "customers"},
      {"tables", "tables"},       {"table", "tables"},
      {"objects", "objects"},     {"object", "objects"},
      {"furniture", "objects"},   {"utensils", "objects"},
      {"utensil", "objects"},     {"kitchen", "objects"},
      {"classes", "ui"},          {"class", "ui"},
      {"ui", "ui"}};
  return f;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  // A blank string must return here: substr would throw on npos.
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values, hence the cast through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::vector<ManifestRow> parse_manifest(const std::string& text, std::vector<std::string>& errors) {
  // No slash and no leading dot, so an id stays a plain file name.
  static const std::regex id_re(R"(^[A-Za-z0-9_][A-Za-z0-9_.-]*$)");
  static const std::regex path_re(R"(^assets/[a-z_]+/[A-Za-z0-9_][A-Za-z0-9_.-]*\.svg$)");
  std::vector<ManifestRow> rows;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> cols;
    // Splits the raw line, not the trimmed one: trimming would drop a leading tab and shift the
    // columns, making an id look like a family.
    std::stringstream ss(line);
    std::string col;
    while (std::getline(ss, col, '\t')) cols.push_back(trim(col));
    std::string fam = lower(cols[0]);
    // Skipped wherever it stands, not just on the first line.
    if (fam == "family") continue;
    auto it = families().find(fam);
    // The size test comes first because cols[1] may not exist.
    if (cols.size() < 2 || it == families().end() || !std::regex_match(cols[1], id_re) ||
        cols[1].find("..") != std::string::npos) {
      errors.push_back("line " + std::to_string(n) + ": " + t);
      continue;
    }
    ManifestRow r;
    r.line = n;
    r.family = fam;
    r.id = cols[1];
    // "dishes" with "burgo" gives "assets/dishes/burgo.svg"; an empty fifth column counts as
    // absent.
    r.path = cols.size() >= 5 && !cols[4].empty() ? cols[4]
                                                  : "assets/" + it->second + "/" + cols[1] + ".svg";
    if (!std::regex_match(r.path, path_re) || r.path.find("..") != std::string::npos) {
      errors.push_back("line " + std::to_string(n) + ": bad path " + r.path);
      continue;
    }
    rows.push_back(r);
  }
  return rows;
}

eng::Image load_asset(const std::string& rel) {
  auto bytes = read_bytes(source_root() / rel);
  if (bytes.empty()) return {};
  // The length test also keeps `size() - 4` from wrapping around on short names.
  if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".svg") == 0)
    return eng::Image::decode_svg(bytes.data(), bytes.size(), 64, 64);
  return eng::Image::decode(bytes);
}

bool has_visible_pixel(const eng::Image& img) {
  const auto& b = img.bytes();
  // Four bytes per pixel with alpha last, so alpha sits at 3, 7, 11 and so on.
  for (size_t i = 3; i < b.size(); i += 4)
    if (b[i] != 0) return true;
  return false;
}

}  // namespace asset_test
