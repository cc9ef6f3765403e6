// Build-time tool: turns the committed art and font files into a C++ source file that defines the
// embedded asset constants declared in src/art/ArtCatalog.h, each the standard base64 text
// (RFC 4648 alphabet, "=" padding, no line breaks) of one whole file.
//
// Usage: embed_assets OUT.cpp NAME=FILE [NAME=FILE ...] [LIST[]=FILE ...]
//   NAME=FILE     one std::string_view constant holding FILE's text.
//   LIST[]=FILE   one entry of the std::array<std::string_view, N> constant LIST, in the order
//                 given on the command line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Characters per source line; the pieces carry no meaning, the joined text is the value.
constexpr size_t PIECE = 4000;

std::string encode(const std::string& in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                 (static_cast<unsigned char>(in[i + 1]) << 8) |
                 static_cast<unsigned char>(in[i + 2]);
    out += ALPHABET[(v >> 18) & 63];
    out += ALPHABET[(v >> 12) & 63];
    out += ALPHABET[(v >> 6) & 63];
    out += ALPHABET[v & 63];
  }
  size_t rest = in.size() - i;
  if (rest == 1) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += ALPHABET[(v >> 18) & 63];
    out += ALPHABET[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    unsigned v =
        (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += ALPHABET[(v >> 18) & 63];
    out += ALPHABET[(v >> 12) & 63];
    out += ALPHABET[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return static_cast<bool>(f) || f.eof();
}

// The base64 text as concatenated string literals with the sv suffix, indented by `indent`.
std::string literal(const std::string& b64, const std::string& indent) {
  std::string out;
  for (size_t i = 0; i < b64.size(); i += PIECE) {
    out += indent + "\"" + b64.substr(i, PIECE) + "\"";
    if (i + PIECE >= b64.size()) out += "sv";
    out += "\n";
  }
  if (b64.empty()) out = indent + "\"\"sv\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: embed_assets OUT.cpp NAME=FILE [LIST[]=FILE ...]\n";
    return 2;
  }
  const std::string out_path = argv[1];
  std::vector<std::pair<std::string, std::string>> singles;  // name, base64
  std::vector<std::string> list_order;
  std::map<std::string, std::vector<std::string>> lists;
  for (int a = 2; a < argc; ++a) {
    std::string arg = argv[a];
    size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "embed_assets: bad argument '" << arg << "'\n";
      return 2;
    }
    std::string name = arg.substr(0, eq), path = arg.substr(eq + 1), bytes;
    if (!read_file(path, bytes) || bytes.empty()) {
      std::cerr << "embed_assets: cannot read '" << path << "'\n";
      return 1;
    }
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0) {
      name.resize(name.size() - 2);
      if (!lists.count(name)) list_order.push_back(name);
      lists[name].push_back(encode(bytes));
    } else {
      singles.emplace_back(name, encode(bytes));
    }
  }

  std::ostringstream src;
  src << "// Generated at build time by tools/art/embed_assets from src/art/files. Do not edit.\n"
      << "#include \"art/ArtCatalog.h\"\n\n"
      << "using namespace std::string_view_literals;\n\n"
      << "namespace art {\n\n";
  for (const auto& [name, b64] : singles) {
    src << "constinit const std::string_view " << name << " =\n" << literal(b64, "    ") << ";\n\n";
  }
  for (const auto& name : list_order) {
    const auto& items = lists[name];
    src << "constinit const std::array<std::string_view, " << items.size() << "> " << name
        << " = {\n";
    for (const auto& b64 : items) src << literal(b64, "    ") << "    ,\n";
    src << "};\n\n";
  }
  src << "}  // namespace art\n";

  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out << src.str();
  if (!out) {
    std::cerr << "embed_assets: cannot write '" << out_path << "'\n";
    return 1;
  }
  return 0;
}
