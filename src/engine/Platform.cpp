#include "engine/Platform.h"

#include <SDL.h>

namespace eng {

std::function<bool(const std::string&)>& url_opener() {
  static std::function<bool(const std::string&)> opener = [](const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
  };
  return opener;
}

bool open_url(const std::string& url) {
  // A web address only: the opener hands it to the desktop, which would also run other schemes.
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find_first_of(" \t\r\n\"'`") != std::string::npos) return false;
  auto& opener = url_opener();
  return opener ? opener(url) : false;
}

}  // namespace eng
