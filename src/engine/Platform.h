// Services of the platform that the game asks for by name: opening a web address in the system's
// browser. Behind a replaceable hook so that tests (and headless runs) never start a browser.
#pragma once
#include <functional>
#include <string>

namespace eng {

/// Opens `url` in the system's browser through the current opener; false when it failed (or no
/// opener is set). Only http and https addresses are passed on; anything else is refused.
bool open_url(const std::string& url);

/// The opener `open_url` calls; the default asks SDL. Tests put a recorder here.
std::function<bool(const std::string&)>& url_opener();

}  // namespace eng
