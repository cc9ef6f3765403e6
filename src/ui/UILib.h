// The UI toolkit: one class of static helpers that every screen builds and styles itself with.
//
// `UILib` is never instantiated. Its members are class-level constants and operations; its only
// state is caches (decoded and drawn textures, the two fonts), filled on first request and kept
// for the whole run. Everything runs on the main thread.
//
// Sections (and the source file that holds each):
//   palette, colour rules, singleton access ........ UILib_palette.cpp
//   textures: embedded art, floors, rings, glyphs .. UILib_textures.cpp, UILib_draw.cpp
//   floor wallpaper, ring ripple ................... UILib_wood.cpp
//   style boxes, press juice, restyle passes ....... UILib_styles.cpp
//   fonts, outlined labels, big buttons, hold tips . UILib_text.cpp
//   HUD pills, number formats, pop-ups ............. UILib_hud.cpp
//   floating text, stamps and their icons .......... UILib_float.cpp
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The widget types the toolkit hands out, so callers can use them at once.
#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/PanelContainer.h"
#include "engine/ResourceLoader.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Texture.h"

namespace eng {
class Image;
class Font;
class Control;
class CanvasItem;
class Button;
class Label;
class StyleBoxFlat;
class PanelContainer;
class VBoxContainer;
class HBoxContainer;
class ScrollContainer;
class GridContainer;
class CanvasLayer;
class ColorRect;
}  // namespace eng
class Game;
struct UpgradeReq;
namespace content {
struct FinishRec;
struct RarityRec;
}  // namespace content

class UILib {
 public:
  UILib() = delete;

  // ===== Cards: card widget, card popup, pull reveal ========================================
  // (UILib_card.cpp, UILib_card_popup.cpp, UILib_reveal.cpp). Every card operation takes the
  // singleton as `game` and does nothing (or answers an empty result) when it is null.

  /// Called with the card id on a tap that was not a drag.
  using CardTap = std::function<void(const std::string&)>;
  /// Size of a card's art area in px (the panel adds its margins and border).
  static constexpr double CARD_W = 196, CARD_H = 240;
  /// A press that travels farther than this (px) is a drag, not a tap.
  static constexpr double CARD_TAP_SLOP = 10;
  /// The collection card of `id`: a column (spacing 6) of the card panel and its shard pill.
  /// `owned` false shows a silhouette; without `tap_callback` the card ignores the pointer;
  /// `animate` false keeps the art still (long grids). The caller adds the result to a parent.
  static std::unique_ptr<eng::VBoxContainer> make_card(const std::string& id, Game* game,
                                                       bool owned, CardTap tap_callback = {},
                                                       bool animate = true);
  /// Queues the icons every collection card wears (element and kind badges, the star) for the
  /// picture worker, so the first shelf of cards finds them decoded. Call before the card
  /// pictures are queued: the worker keeps the order.
  static void prepare_card_badges();
  /// Every dish id then table id, ordered by rarity (lowest first; unknown before "E"), then by
  /// name in character-code order.
  static std::vector<std::string> sorted_ids(Game* game);
  /// Dresses a drawable item as finish `fid`: tint, endless colour loop (started when the item
  /// is or enters the tree) and, with a holder, the sliding sheen on the holder.
  static void paint_finish(Game* game, eng::CanvasItem* art, const std::string& fid,
                           eng::Control* holder = nullptr);
  /// The burst that greets a finished card: shake, rings, particles, sparkles and its name.
  static void super_card_fx(eng::Control* host, eng::Vec2 pos, Game* game, const std::string& fid);
  /// The shelf of card versions at the bottom of the card popup.
  static std::unique_ptr<eng::PanelContainer> version_shelf(Game* game, const std::string& id);
  /// One cell of the version shelf.
  static std::unique_ptr<eng::Control> _version_cell(Game* game, const std::string& id,
                                                     const std::string& fid);
  /// The shared 64 x 84 padlock texture, drawn on first call.
  static eng::TextureRef lock_tex();
  /// The padlock image itself (what lock_tex uploads).
  static eng::Image _draw_lock();

  /// One step of a finish's colour loop: the colour to reach in `secs` (sine), or a pause.
  struct FinishStep {
    eng::Color to;
    double secs = 0;
    bool pause = false;
  };
  /// The steps of one cycle of a finish's colour loop (see paint_finish).
  static std::vector<FinishStep> _finish_steps(const content::FinishRec& f);
  /// A finish name as the shelf shows it: upper-cased; longer than 9 letters keeps its first 8.
  static std::string _shelf_name(const std::string& name);
  /// Upper-cases ASCII letters; every other byte (UTF-8 included) passes through.
  static std::string upper(std::string s);
  /// The rarity record to show for a code (an unknown code shows the lowest rarity).
  static const content::RarityRec& _rarity_of(Game* game, const std::string& code);

  /// Opens the full-screen showcase of a card on the window root of `parent`'s tree.
  static void show_card_popup(eng::Node* parent, Game* game, const std::string& id);
  /// The owned cards in listing order: what the popup's arrows browse.
  static std::vector<std::string> _browse_ids(Game* game);
  /// The card before (step -1) or after (+1) `id` in the browse list, wrapping; "" when the card
  /// is not in the list or the list holds fewer than two cards.
  static std::string _browse_step(Game* game, const std::string& id, int step);
  /// The price of an upgrade: "%d gold" then dupes, mats and essence when above 0.
  static std::string _card_price_txt(const UpgradeReq& q);
  /// The upgrade key's caption and whether it is disabled.
  struct CardKey {
    std::string text;
    bool disabled = false;
  };
  static CardKey _card_key(Game* game, const std::string& id);
  /// The popup's stat text (level, stars, attack and life, copies and star progress).
  static std::string _card_stat_txt(Game* game, const std::string& id);
  /// "%d:%02d" of whole seconds (negative counts as 0).
  static std::string _mmss(double secs);
  /// Buys the card's next upgrade from the popup: effects on success; on refusal nothing
  /// changes and a floating text gives the singleton's reason. Answers what `upgrade` answered.
  static bool _popup_upgrade(eng::Control* popup, Game* game, const std::string& id);

  /// A host of `reveal_card` may derive from this to hear of taps on its revealed cards.
  class ClaimAnimHost {
   public:
    virtual ~ClaimAnimHost() = default;
    /// Fast-forwards the host's claim animation.
    virtual void skip_claim_anim() = 0;
  };
  /// Pops a freshly pulled card onto `host` (stacked over the earlier ones: tag "pull_stack").
  static void reveal_card(eng::Control* host, Game* game, const std::string& id, bool is_new);
  /// Offset from the stack's centre spot of the n-th revealed card (0-based; repeats every 6).
  static eng::Vec2 _reveal_offset(int64_t n);

  // ===== Palette (all opaque) ===============================================================

  /// Outline ink of every widget: borders, label outlines, shaker outline.
  static constexpr eng::Color INK = eng::Color::rgb8(0x2a, 0x24, 0x40);
  /// Panel background.
  static constexpr eng::Color BG = eng::Color::rgb8(0x3a, 0x33, 0x55);
  /// Default accent: big-button face, pop texts, sparkles, reward titles.
  static constexpr eng::Color GOLD = eng::Color::rgb8(0xf5, 0xb9, 0x3d);
  /// Progress-bar fill.
  static constexpr eng::Color CYAN = eng::Color::rgb8(0x5f, 0xd4, 0xe8);
  /// Dark pill and secondary button face.
  static constexpr eng::Color PILL = eng::Color::rgb8(0x24, 0x1f, 0x38);
  /// Dark brown.
  static constexpr eng::Color WOOD_DARK = eng::Color::rgb8(0x3a, 0x24, 0x16);
  /// Mid wood (panels and buttons of some screens).
  static constexpr eng::Color WOOD = eng::Color::rgb8(0x6b, 0x44, 0x26);
  /// Light wood.
  static constexpr eng::Color WOOD_LT = eng::Color::rgb8(0x9a, 0x62, 0x38);
  /// Cream panel.
  static constexpr eng::Color CREAM = eng::Color::rgb8(0xf2, 0xe3, 0xc4);
  /// The shell's pot timer bar.
  static constexpr eng::Color AMBER = eng::Color::rgb8(0xf5, 0xc5, 0x42);
  /// Navy bar behind the top HUD.
  static constexpr eng::Color BAR_WOOD = eng::Color::rgb8(0x1b, 0x14, 0x30);
  /// Violet seam under the top HUD.
  static constexpr eng::Color BAR_WOOD_DK = eng::Color::rgb8(0x3d, 0x2a, 0x7a);
  /// Navy bottom navigation bar.
  static constexpr eng::Color NAV_WOOD = eng::Color::rgb8(0x13, 0x0d, 0x24);
  /// Unselected navigation tab face.
  static constexpr eng::Color TAB_FACE = eng::Color::rgb8(0x2a, 0x21, 0x42);
  /// Selected navigation tab.
  static constexpr eng::Color TAB_SEL = eng::Color::rgb8(0x4a, 0x38, 0x80);
  /// Maroon capsule of the HUD pills.
  static constexpr eng::Color PILL_MAROON = eng::Color::rgb8(0x5c, 0x3b, 0x39);
  /// Level hexagon badge.
  static constexpr eng::Color HEX_BLUE = eng::Color::rgb8(0x6a, 0xa9, 0xd8);
  /// Lilac keys (the gift and the achievements' stamps).
  static constexpr eng::Color LILAC = eng::Color::rgb8(0xc8, 0x8a, 0xe0);

  // ===== Icon paths (relative resource paths) ================================================

  /// The coin icon; `ui_tex` answers the embedded coin art for it and never opens the file.
  static constexpr const char* IC_COIN = "assets/ui/ic_coin.svg";
  /// The gem icon; `ui_tex` answers the embedded gem art for it and never opens the file.
  static constexpr const char* IC_GEM = "assets/ui/ic_gem.svg";
  /// The ball icon.
  static constexpr const char* IC_BALL = "assets/ui/ic_ball.svg";

  // ===== Colour rules ========================================================================

  /// Each of red, green, blue moved towards 1 by a (alpha kept).
  static eng::Color lightened(eng::Color c, double a);
  /// Each of red, green, blue scaled by (1 - a) (alpha kept).
  static eng::Color darkened(eng::Color c, double a);
  /// Every channel, alpha included, moved towards k by w.
  static eng::Color mixed(eng::Color c, eng::Color k, double w);
  /// 0.2126 r + 0.7152 g + 0.0722 b of the stored channels.
  static double luminance(eng::Color c);
  /// Letters never go dark: a colour below luminance 0.62 is lightened (alpha kept).
  static eng::Color bright_ink(eng::Color color);
  /// Outline thickness in px for letters of a font size: clamp(round(0.28 size) + 2, 5, 28).
  static int fat_outline(int size);
  /// Rounds half away from zero (the game's rounding wherever it rounds a real to a whole).
  static int64_t round_half_away(double x);
  /// The six-digit lower-case hex text of a colour's red, green and blue ("f5b93d").
  static std::string hex6(eng::Color c);

  // ===== Singleton access ====================================================================

  /// The window root's child named "Game", or nullptr without a running tree or such a child.
  static eng::Node* _game_node();
  /// The singleton's floor tier when it answers one; 0 otherwise. Neither clamped nor cached.
  static int bg_tier();

  // ===== HUD widgets and pop-ups =============================================================

  /// A maroon capsule with an icon and an amount: "H" (a centred row) holds "Icon" (at least
  /// 66 x 66, the texture fitted) and "Value" (clipped: the pill never grows with its amount).
  static std::unique_ptr<eng::PanelContainer> icon_pill(const std::string& icon_path,
                                                        const std::string& value);
  /// "LevelPill": "Row" holds the "Hex" badge (with "Value") over the end of "Cap", whose
  /// "Stack" holds the experience "Bar" (0..max(1, maxv)) and its percentage "Txt".
  static std::unique_ptr<eng::VBoxContainer> level_pill(int level, double value, double maxv);
  /// "Hex": three concentric hexagons (ink rim, col, a lit face) at least px x px, holding the
  /// centred label "Value".
  static std::unique_ptr<eng::Control> hex_badge(const std::string& text, int px = 62,
                                                 eng::Color col = HEX_BLUE);
  /// A dark pill holding a cyan progress bar (0..maxv, at least `height` px) under a caption.
  static std::unique_ptr<eng::PanelContainer> progress_pill(double value, double maxv,
                                                            const std::string& text,
                                                            int height = 26);
  /// The loot read-out: fat letters centred on pos that pop, breathe, rise and swell away
  /// (0.98 s), then free themselves. Nothing happens without a live parent.
  static void pop_text(eng::Node* parent, eng::Vec2 pos, const std::string& text,
                       eng::Color color = GOLD, int size_px = 30);
  /// One small spinning diamond that shoots off from pos and fades (0.5 s).
  static void spawn_sparkle(eng::Node* parent, eng::Vec2 pos, eng::Color color = GOLD);
  /// Draw order of the toast's full-window control, over every widget's raised parts.
  static constexpr int TOAST_Z = 60;
  /// The "Achievement claimed" card that slides in from the right, stays 2.4 s and slides out,
  /// with confetti, on a full-window control of the window root (3.3 s in all). The parent
  /// only has to be in the tree.
  static void achievement_toast(eng::Node* parent, const std::string& title,
                                const std::string& subtitle = "");

  // ===== Number formats ======================================================================

  /// A whole number with commas between groups of three digits (19000 -> "19,000").
  static std::string num_txt(int64_t n);
  /// The short money format of the top bar ("12.3k", "1.10M", "12.35B"); rounds half away.
  static std::string amt_txt(int64_t n);
  /// value / maxv as a whole percentage, rounded half away from zero, clamped to 0..100;
  /// 100 when maxv <= 0.
  static int pct_of(double value, double maxv);
  /// `pct_of` followed by "%".
  static std::string pct_txt(double value, double maxv);

  // ===== Textures drawn in code ==============================================================

  /// Base colour of each floor tier 0..5.
  static constexpr std::array<eng::Color, 6> _PLANK_BASES = {
      eng::Color::rgb8(0xc0, 0x90, 0x59), eng::Color::rgb8(0xa3, 0xa0, 0x9b),
      eng::Color::rgb8(0xcf, 0xc8, 0xbc), eng::Color::rgb8(0xaa, 0x73, 0x45),
      eng::Color::rgb8(0xb5, 0x70, 0x50), eng::Color::rgb8(0xc2, 0xc6, 0xcd)};
  /// Names of the six floor tiers, in tier order.
  static constexpr std::array<const char*, 6> BG_NAMES = {
      "Old Planks", "Cobblestone", "Marble Tiles", "Luxury Walnut", "Red Brick", "Silver Gloss"};
  /// Width and height of a floor texture in px; it repeats every 250 rows.
  static constexpr int PLANK_W = 256, PLANK_H = 250;
  /// Draws the plank floor of a tier (0..5): five planks of 47 rows, each with a 3-row seam.
  static eng::Image _draw_planks(int tier);
  /// Draws the soft ring: a px x px cream ring that fades to both edges.
  static eng::Image _draw_ring(int px);
  /// Draws the white two-arrow "auto" loop glyph of px x px.
  static eng::Image _draw_auto(int px);
  /// Draws a 72 x 96 salt or pepper shaker.
  static eng::Image _draw_shaker(bool is_pepper);
  /// Signed distance from (px, py) to the rounded rectangle (x0, y0)-(x1, y1) with corner
  /// radius r: negative inside (-r everywhere deeper than r from the edge).
  static double _rrd(double px, double py, double x0, double y0, double x1, double y1, double r);

  // ===== Embedded art and resource textures ==================================================

  /// The embedded assets, each read by exactly one getter.
  enum class Asset {
    PICK,
    PICK_DARK,
    ART_COIN,
    ART_GEM,
    ART_EVT_AWARDS,
    ART_EVT_QUESTS,
    ART_EVT_DAILY,
    ART_EVT_ADVENTURE,
    ART_EVT_ITEMS,
    FONT,
    BTN,
    BRAMBLO,
    POT,
    LOGO,
    FACE_XEYES,
    COUNT
  };
  /// The base64 text of an embedded asset (the test replacement while one is set).
  static std::string_view _asset_text(Asset a);
  /// Decodes base64 PNG text into a texture; nullptr when it is not a PNG.
  static eng::TextureRef _decode_png_b64(std::string_view text);

  /// The pickaxe icon, light or dark; a failed decode is remembered: none for the whole run.
  /// Decoded on the spot unless prepare_picks had the picture worker decode it first.
  static eng::TextureRef pick_tex(bool dark);
  /// Queues both pickaxes' decode on the picture worker (after the pictures already asked
  /// for), so the first pick_tex only wraps the decoded pixels; never blocks.
  static void prepare_picks();
  /// The hand-drawn art of a key ("COIN", "GEM", "EVT_AWARDS", "EVT_QUESTS", "EVT_DAILY",
  /// "EVT_ADVENTURE", "EVT_ITEMS"); none for any other key. A failure is retried next call.
  static eng::TextureRef art_tex(std::string_view key);
  /// The chef mascot's head; a failure is retried next call.
  static eng::TextureRef _bramblo_tex();
  /// The cooking pot; a failure is retried next call.
  static eng::TextureRef pot_tex();
  /// The title logo; a failure is retried next call.
  static eng::TextureRef logo_tex();
  /// The crossed-eyes face of tired and broken floaters; a failure is retried next call.
  static eng::TextureRef face_xeyes_tex();
  /// A texture by resource path: the embedded coin and gem for IC_COIN and IC_GEM (their files
  /// are never read), none for "", otherwise the resource loaded from disk (none if missing).
  static eng::TextureRef ui_tex(std::string_view path);
  /// Height in px at which vector icons are rasterised.
  static constexpr int SVG_RASTER_PX = 128;
  /// True when an image resource exists at the relative path.
  static bool _resource_exists(std::string_view path);
  /// The image resource at the relative path loaded as a texture, or nullptr.
  static eng::TextureRef _load_resource(std::string_view path);
  /// The picture worker's request for what _load_resource (and so ui_tex) will ask for.
  static eng::TextureWant icon_want(std::string_view path);

  /// The floor texture of a tier (negative: the current `bg_tier()`), clamped to 0..5; drawn
  /// on first request and the same object on every later one.
  static eng::TextureRef bg_tex(int tier = -1);
  /// The current floor texture, `bg_tex(-1)`.
  static eng::TextureRef wood_tex();
  /// The soft ring of px x px, cached per size.
  static eng::TextureRef ring_tex(int px = 128);
  /// The white "auto" loop glyph of px x px, cached per size.
  static eng::TextureRef auto_tex(int px = 96);
  /// A 72 x 96 salt or pepper shaker, cached per kind.
  static eng::TextureRef shaker_tex(bool is_pepper);

  /// The tiled floor wallpaper for a parent control: its first child, stretched over it, letting
  /// touches through, at relative draw order -50, colours times (1 - dim) when dim > 0. It
  /// re-skins itself on the singleton's `state_changed` for as long as it exists.
  static eng::Control* wood_bg(eng::Control* parent, double dim = 0.0);
  /// A ring that grows from start_scale to end_scale and fades at pos over `secs` seconds.
  static void ripple(eng::Node* parent, eng::Vec2 pos, eng::Color color = {1.0f, 0.97f, 0.86f, 1},
                     double start_scale = 0.32, double end_scale = 1.55, double secs = 0.46,
                     int z = 40);

  /// Test seam: replaces an asset's text (nullopt restores the embedded text).
  static void _set_asset_text_for_tests(Asset a, std::optional<std::string> text);
  /// Test seam: empties every cache and clears the font once-flag, as at start-up.
  static void _reset_for_tests();

  // ===== Style boxes and keys ================================================================

  /// Cream of every key caption.
  static constexpr eng::Color CAPTION_CREAM = eng::Color::rgb8(0xfd, 0xf6, 0xea);
  /// Outline ink of key captions.
  static constexpr eng::Color CAPTION_INK = eng::Color::rgb8(0x18, 0x12, 0x1f);

  /// The flat panel: fill bg, all corners `radius`, `border` px of INK, margins 14/10 (left and
  /// right / top and bottom), a black 35 % shadow 4 px soft, 4 px down.
  static std::shared_ptr<eng::StyleBoxFlat> chunky_style(eng::Color bg, int radius = 16,
                                                         int border = 5);
  /// Half the lip of a depth key, rounded half away from zero (14 -> 7, 9 -> 5).
  static int depth_half_lip(int lip);
  /// The resting face of a depth key: a chunky face with a lip of half `lip` px under it.
  static std::shared_ptr<eng::StyleBoxFlat> depth_style(eng::Color bg, int radius = 18,
                                                        int border = 5, int lip = 14);
  /// The pressed face of a depth key: darker, the lip gone, the caption lower.
  static std::shared_ptr<eng::StyleBoxFlat> depth_style_down(eng::Color bg, int radius = 18,
                                                             int border = 5, int lip = 14);
  /// The maroon HUD capsule; a negative `left_pad` lets content hang off its left end.
  static std::shared_ptr<eng::StyleBoxFlat> capsule_style(int radius = 30, int left_pad = 4);
  /// Adds the "Gloss" band (white 13 %) over the top of a control, once.
  static void add_gloss(eng::Control* control, int radius = 18);
  /// Gives a button its squash on press and spring on release, once (tags it "juiced").
  static void add_press_juice(eng::Button* button);
  /// Turns a button into a depth key: five faces, gloss and press juice.
  static void deepen(eng::Button* button, eng::Color bg, int radius = 18, int border = 5,
                     int lip = 14);
  /// The caption look of every key: cream letters with a dark outline, a lighter bg when
  /// disabled; with font_size > 0 the caption size becomes max(16, round(0.95 font_size)).
  static void face_text(eng::Button* button, eng::Color bg, int font_size = 0);
  /// Turns every plain button under root into a depth key, then runs `whiten_tree(root)`.
  /// Buttons tagged "juiced" or "flat", or that draw their own face, are left alone.
  static void deepen_tree(eng::Node* root);
  /// Gives every label under root (except those tagged "darktext") light letters and an INK
  /// outline sized to its font.
  static void whiten_tree(eng::Node* root);
  /// True when the node carries the tag with a true value.
  static bool has_tag(const eng::Node* n, const std::string& tag);

  // ===== Fonts ===============================================================================

  /// The body font (all text), made once from the embedded bytes; empty bytes give nullptr and
  /// the next call tries again.
  static std::shared_ptr<eng::Font> bubbly_font();
  /// The button font (every button caption); empty bytes or bytes without a face give nullptr
  /// and the next call tries again.
  static std::shared_ptr<eng::Font> button_font();
  /// Makes the embedded fonts the game's defaults: the body font becomes the engine-wide font
  /// (the platform's fallback chain behind it), the button font the theme font of every
  /// button-like control (the body font behind it). Works on the first call only, even when
  /// that call stops part-way.
  static void install_font();

  // ===== Labels, caption looks, big buttons, hold tips =======================================

  /// Adds a widget to a parent and hands back the typed pointer (the parent owns it). Without
  /// a parent the widget is dropped and the answer is nullptr.
  template <class T>
  static T* put(eng::Node* parent, std::unique_ptr<T> widget) {
    if (!parent) return nullptr;
    T* raw = widget.get();
    parent->add_child(std::move(widget));
    return raw;
  }
  /// The standard label: font size max(10, round(1.1 size)), `bright_ink` letters, an INK
  /// outline of `fat_outline`, a soft drop shadow, centred text. The caller places it.
  static std::unique_ptr<eng::Label> outline_label(const std::string& text, int size = 26,
                                                   eng::Color color = {1, 1, 1, 1});
  /// Cream key captions (cdbfae when disabled) with an outline of `outline` px in CAPTION_INK;
  /// the font size is left alone.
  static void white_text(eng::Button* button, int outline = 10);
  /// The caption colours both caption looks share: cream letters in every state but disabled
  /// (`disabled`), a CAPTION_INK outline of `outline` px, no clipping.
  static void _caption_text(eng::Button* button, eng::Color disabled, int outline);
  /// The pattern kind of a face colour: 0 dots, 1 squares, 2 diamonds (the same in every run).
  static int _pattern_kind(eng::Color bg);
  /// Adds the "BtnPattern" child: dots, squares or diamonds chosen by the face colour.
  static void add_button_pattern(eng::Button* button, eng::Color bg);
  /// The big depth key of every screen's actions: 96 px tall, caption at 0.95 font_size,
  /// with an optional icon (at most 52 px wide, 14 px from the caption).
  static std::unique_ptr<eng::Button> big_button(const std::string& text, eng::Color bg = GOLD,
                                                 int font_size = 32,
                                                 const std::string& icon_path = "");
  /// Holding the button for `secs` shows a tip card with the text, and that press does not
  /// trigger the button. Only the press that is still held when its own timer ends counts.
  static void hold_info(eng::Button* button, const std::string& text, double secs = 5.0);
  /// Shows the tip card over (or under) a control on its own layer 97; frees itself (4.42 s).
  static void _show_tip(eng::Control* b, const std::string& text);

  // ===== Floating text: stamps and icons =====================================================

  /// One row of the stamp table: a message beginning with `prefix` shows `word` instead, at
  /// least at `min_size`.
  struct Stamp {
    std::string_view prefix;
    std::string_view word;
    int min_size;
  };
  /// The stamp table, walked in order; the first matching prefix (case-sensitive) wins.
  static const std::array<Stamp, 27> STAMPS;
  /// A message after the stamp table has had its say.
  struct Stamped {
    std::string text;
    int size = 0;
    bool stamped = false;
  };
  /// Replaces a loud phrase by its stamp and raises the size to the stamp's minimum.
  static Stamped _apply_stamp(std::string_view text, int size);
  /// The five icons a floater can wear.
  enum class FloatIcon { None, Face, Gem, Coin, Star, Flag };
  /// The star a floater wears for bumpers, combos, centre hits and crits, while it exists.
  static constexpr const char* STAR_ICON = "assets/ui/star_on.svg";
  /// The flag a floater wears for experience and levels, while it exists.
  static constexpr const char* FLAG_ICON = "assets/ui/ic_flag.svg";
  /// The short message that pops up at pos (its top-left, parent coordinates), rises and fades
  /// (1.08 s; 1.55 s when big), with a stamp for loud phrases and an icon its words choose.
  /// The text is shown as it is (a "%" in it is just a character).
  static void float_text(eng::Node* parent, eng::Vec2 pos, const std::string& text,
                         eng::Color color = GOLD, int size_px = 26);
  /// Which icon the words of a floater's final text choose (looks the star and flag up).
  static FloatIcon _float_icon_kind(std::string_view text);
  /// The icon texture for a floater's final text, or nullptr (see `_float_icon_kind`).
  static eng::TextureRef _float_icon(std::string_view text);

  // ======================================================================================
  // ===== Shell-side toolkit: scroll lists, effects kit, skip layers ======================
  // ===== (UILib_scroll.cpp, UILib_fx.cpp, UILib_skip.cpp) ================================
  // ======================================================================================

  // ----- Scroll lists, star rows, reward panel, mode banner (UILib_scroll.cpp) -------------

  /// One star tier: its name (shown to the player) and colour.
  struct StarTier {
    const char* name;
    eng::Color color;
  };
  /// The five star tiers: Silver, Gold, Epic, Super, Legendary (five stars each, 25 in all).
  static const std::array<StarTier, 5> STAR_TIERS;
  /// The tier of a star count: 0 for none, else clamp((stars - 1) div 5, 0, 4).
  static int star_tier(int stars);
  /// Stars lit in a row of five: stars - 5 x tier (up to 5; more than 25 stars still light 5).
  static int stars_lit(int stars);
  /// Styles a scroll list: 42 px drag threshold, a 26 px bar with rounded grabber and track,
  /// and a SmoothScroll child for the fling after release.
  static void style_scroll(eng::ScrollContainer* list);
  /// A styled scroll list "Scroll" that fills the rest of `column`, holding a grid "Grid" of
  /// `columns` columns with 10 px gaps across its width (the pickers' tile grids).
  static eng::GridContainer* scroll_grid(eng::Node* column, int columns);
  /// The drag dead zone of a card shelf, px: small, so a drag that starts on a card still
  /// scrolls.
  static constexpr double SHELF_DEADZONE = 8.0;
  /// A centred row of five 34 px stars (2 px apart) for a card: lit stars in the tier colour,
  /// the rest dim. `game` may be nullptr (no stars).
  static std::unique_ptr<eng::HBoxContainer> star_row(const Game* game, const std::string& id,
                                                      double star_px = 34.0);
  /// The modal reward panel on the window root: title, one line per text and "COLLECT!",
  /// which closes it. `host` must be in the tree; it only gives access to the root.
  static void show_rewards(eng::Node* host, const std::string& title,
                           const std::vector<std::string>& lines, eng::Color color = GOLD);
  /// The plaza's wide mode key: a depth key (20, 5, 9) at least 112 px tall with a title, a
  /// subtitle and a picture; a press calls cb. Art paths ending in "ic_pick_deep.svg" and
  /// "ic_pick.svg" show the embedded pickaxes; any other path is loaded from the resources.
  static std::unique_ptr<eng::Button> mode_banner(const std::string& title, const std::string& sub,
                                                  eng::Color color, const std::string& art_path,
                                                  std::function<void()> cb);
  /// mode_banner in two steps: the bare key (its size and press already final; words and
  /// picture never change it), then its words and picture, which may come frames later.
  static std::unique_ptr<eng::Button> mode_banner_key(eng::Color color, std::function<void()> cb);
  static void mode_banner_fill(eng::Button* banner, const std::string& title,
                               const std::string& sub, const std::string& art_path);
  /// The words and picture of a banner, over `banner` and letting touches through: the "Words"
  /// column (labels "Title" of `title_px` and "Sub" of `sub_px`, left-aligned) and the "Art"
  /// picture (banner_art) `art_px` wide, aspect kept, inside margins of 18 px left, 12 px right.
  static void banner_content(eng::Button* banner, const std::string& title, const std::string& sub,
                             int title_px, int sub_px, double art_px, const std::string& art_path);
  /// A banner's picture: the embedded light or dark pickaxe for paths ending in "ic_pick.svg"
  /// or "ic_pick_deep.svg", any other path loaded from the resources (none when empty/missing).
  static eng::TextureRef banner_art(const std::string& path);

  // ----- Effects kit (UILib_fx.cpp) ---------------------------------------------------------

  /// The visible window size in px; 1080 x 1920 when the host is gone or not in the tree.
  static eng::Vec2 vp_size(const eng::Node* host);
  /// Jolts a control or 2D node about its place for max(5, secs / 0.035) steps of 0.035 s with
  /// a shrinking amount (px), then puts it back exactly (0.07 s). A call while one runs on the
  /// node is dropped.
  static void shake(eng::Node* node, double amount = 22.0, double secs = 0.45);
  /// A burst of `count` tumbling squares at pos that fly out up to `spread` px and fade in secs.
  static void particles(eng::Node* parent, eng::Vec2 pos, eng::Color color = GOLD, int count = 12,
                        double spread = 150.0, double secs = 0.6, int z = 45);
  /// The touch bloom at pos: a golden ring and five stars (0.40 s).
  static void tap_fx(eng::Node* parent, eng::Vec2 pos);
  /// A breathing pulse of the control's scale for round(secs / 0.34) beats (at least 1); a new
  /// call restarts it from scale 1.
  /// The node is set, not freed and inside a tree (effects check their host with it).
  static bool _alive(const eng::Node* n);
  /// A `side` px square named `name` that ignores the pointer, centred on `pos` and turning about
  /// its centre, at z-index `z`.
  static eng::ColorRect* _bit_square(eng::Node* parent, const std::string& name, eng::Vec2 pos,
                                     double side, eng::Color c, int z);
  static void bubble(eng::Control* node, double secs = 0.9, double strength = 0.18);
  /// A wind-up at pos: a ring that swells and pops while 14 bits are sucked in; on_done runs
  /// secs after the start (not at all when the host goes first).
  static void charge_up(eng::Node* host, eng::Vec2 pos, eng::Color color = GOLD, double secs = 0.75,
                        std::function<void()> on_done = {});
  /// `count` loot tokens (tex at 44 px, or 26 px squares of color without one) that arc from
  /// `from` into `to`; on_arrive runs once per token that lands.
  static void fly_to(eng::Node* host, eng::Vec2 from, eng::Vec2 to, eng::TextureRef tex,
                     eng::Color color = GOLD, int count = 7, std::function<void()> on_arrive = {});
  /// Adds the "?" key to the host's top-right corner; a press shows the lines in the reward
  /// panel. Answers the key.
  static eng::Button* help_button(eng::Control* host, const std::string& title,
                                  const std::vector<std::string>& lines);
  /// Adds the game-speed key ("▶▶ x1" -> x2 -> x3 -> x1) to the host's top-right corner; the
  /// game speed goes back to x1 when the host leaves the tree. Answers the key.
  static eng::Button* ff_button(eng::Control* host);

  // ----- Skip layers, stat popup and take-overs (UILib_skip.cpp) ---------------------------

  /// A stat row: label and value; further elements are ignored, shorter rows are skipped.
  using StatRow = std::vector<std::string>;
  /// Draw orders of the take-overs' skip layers.
  static constexpr int LAYER_HUGE_TEXT = 95, LAYER_STAT_POPUP = 96, LAYER_STAR_UP = 97;
  /// Seconds after which a skip layer is removed whatever happens (hosts in the tree only).
  static constexpr double SKIP_SAFETY_S = 12.0;
  /// An overlay layer on the host whose full-screen "Catcher" stops the pointer and calls
  /// on_skip on every press.
  static eng::CanvasLayer* _skip_layer(eng::Node* host, int layer, std::function<void()> on_skip);
  /// The stat card (layer 96): title, optional subtitle, a bar, one line per stat row and "tap to
  /// continue"; it closes by itself 3.78 s after opening or on a tap (0.16 s shrink).
  static void stat_popup(eng::Node* host, const std::string& title, const std::string& sub,
                         const std::vector<StatRow>& rows, eng::Color color = GOLD);
  /// The big read-out (layer 95), 1.45 s; a tap removes it at once.
  static void huge_text(eng::Node* host, const std::string& text, eng::Color color = GOLD,
                        int size_px = 96);
  /// The star-up take-over (layer 97) for the star just gained (1 upward), 1.83 s; a tap
  /// removes it at once.
  static void star_up_fx(eng::Node* host, int star_index, eng::Color tier_color = GOLD);
  /// A shower of 14 green arrows over the host (720 x 1280 when it is narrower than 40 px).
  static void lvlup_arrows(eng::Control* host);

  // ===== End of the shell-side toolkit ======================================================

 private:
  // Caches: filled on first request, kept for the run (only the test seam empties them).
  static std::map<std::string, eng::TextureRef> _pick_cache;  // "d"/"n"; nullptr = failed
  static std::map<std::string, eng::TextureRef, std::less<>> _art_cache;
  static eng::TextureRef _bram_tex, _pot_tex_c, _logo_tex_c, _face_tex_c;
  static std::map<int, eng::TextureRef> _bg_cache, _ring_cache, _auto_cache;
  static std::map<bool, eng::TextureRef> _shaker_cache;
  static std::shared_ptr<eng::Font> _bubbly, _btnface;
  static bool _font_done;
  // Sets the button font as the default theme's font of the button-like control kinds.
  static void _install_button_theme_font(const std::shared_ptr<eng::Font>& button);
};
