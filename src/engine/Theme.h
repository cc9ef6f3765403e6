// Themes: named colours, constants, fonts, font sizes, style boxes and icons per control type.
//
// A control finds an item by name ("font_color", "normal", "separation" ...) in this order:
// its own override (add_theme_color_override ...), then the theme of the nearest control
// ancestor (itself included) that has one, then the default theme; in each theme the control's
// type chain is tried in order (a CheckBox asks "CheckBox", then "Button"). The default theme
// holds the engine's look; `default_font()` / `default_font_size()` answer for every control
// whose type has no font of its own.
//
//   auto& t = *Theme::default_theme();
//   for (auto* type : Theme::BUTTON_TYPES) t.set_font("font", type, button_font);
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/StyleBox.h"

namespace eng {

class Font;
class Texture;

class Theme {
 public:
  /// The control types whose captions use a button font: push buttons, check boxes, check
  /// buttons, option buttons, menu buttons, link buttons and tab bars.
  static constexpr const char* BUTTON_TYPES[] = {
      "Button", "CheckBox", "CheckButton", "OptionButton", "MenuButton", "LinkButton", "TabBar"};
  /// Font size used when no theme gives one (px).
  static constexpr int FALLBACK_FONT_SIZE = 16;

  Theme() = default;
  /// The engine-wide default theme (made with the engine's look on first use).
  static const std::shared_ptr<Theme>& default_theme();
  /// Rebuilds the default theme with the engine's look (tests use it to start clean).
  static void reset_default_theme();

  void set_color(std::string_view name, std::string_view type, Color c);
  void set_constant(std::string_view name, std::string_view type, double v);
  void set_font(std::string_view name, std::string_view type, std::shared_ptr<Font> f);
  void set_font_size(std::string_view name, std::string_view type, int px);
  void set_stylebox(std::string_view name, std::string_view type, std::shared_ptr<StyleBox> s);
  void set_icon(std::string_view name, std::string_view type, std::shared_ptr<Texture> t);
  void clear_font(std::string_view name, std::string_view type);

  const Color* color(std::string_view name, std::string_view type) const;
  const double* constant(std::string_view name, std::string_view type) const;
  /// A font entry may exist and hold nullptr ("use the default font").
  const std::shared_ptr<Font>* font(std::string_view name, std::string_view type) const;
  const int* font_size(std::string_view name, std::string_view type) const;
  const std::shared_ptr<StyleBox>* stylebox(std::string_view name, std::string_view type) const;
  const std::shared_ptr<Texture>* icon(std::string_view name, std::string_view type) const;

  /// The theme's fallback font (nullptr: the engine's default font, Font::default_font()).
  const std::shared_ptr<Font>& default_font() const { return default_font_; }
  void set_default_font(std::shared_ptr<Font> f);
  /// The theme's fallback font size (px, 0 = unset).
  int default_font_size() const { return default_font_size_; }
  void set_default_font_size(int px);

  /// Emitted after any change.
  Signal<> changed;
  /// Counts changes of every theme (controls compare it to refresh cached text).
  static uint64_t generation();

 private:
  template <class T>
  using Table = std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>>;
  template <class T>
  static const T* _find(const Table<T>& t, std::string_view name, std::string_view type);
  template <class T>
  void _set(Table<T>& t, std::string_view name, std::string_view type, T v);
  void _changed();

  Table<Color> colors_;
  Table<double> constants_;
  Table<std::shared_ptr<Font>> fonts_;
  Table<int> font_sizes_;
  Table<std::shared_ptr<StyleBox>> styles_;
  Table<std::shared_ptr<Texture>> icons_;
  std::shared_ptr<Font> default_font_;
  int default_font_size_ = 0;
};

/// Fills `t` with the engine's default look (dark violet panels, light text).
void fill_default_theme(Theme& t);

}  // namespace eng
