/*
 * Lays out the Codex page once and refills its grid whenever a list is chosen. Entering the tree
 * runs _build(), which creates the widgets, keeps Refs to those needed later and ends in
 * _rebuild(). A chip press stores the list in mode_ and runs _rebuild() again, and mode_ decides
 * both the bright chip and the table the tiles come from. A tile press goes through _popup(),
 * which adds a CodexDossier to this screen.
 */
#include "screens/CodexScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/CodexDossier.h"
#include "screens/CodexRules.h"
#include "screens/ShelfChip.h"
#include "ui/UILib.h"

using eng::Color;
using eng::MouseFilter;

namespace {
const Color UNLOGGED_FACE = Color::hex("2b2542");
}  // namespace

CodexScreen::CodexScreen(Game& g) : eng::Control("CodexScreen"), g_(g) {}

Game* CodexScreen::_game() const {
  return &g_;
}

// The shell is looked up at each call and not kept, so the screen also works where there is none.
std::optional<DossierRecord> CodexScreen::_record(const std::string& kind, const std::string& id) {
  if (ShellApi* shell = ShellApi::find()) return shell->vats_info(kind, id);
  return std::nullopt;
}

void CodexScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  if (find_child("Column")) return;  // re-entering after a move keeps what was built
  _build();
}

void CodexScreen::_build() {
  Game* g = _game();
  // An unknown remembered tab opens the guests, but codex_tab itself stays as it was until a chip
  // is pressed.
  mode_ = CodexRules::mode_for_tab(g ? g->codex_tab : std::string());

  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Codex", 40, UILib::GOLD))->set_name("Title");
  // The text stays empty until _rebuild() writes the counts at the end of this method.
  head_sub_ = eng::Ref<eng::Label>(UILib::put(col, UILib::outline_label("", 20)));
  head_sub_->set_name("HeadSub");

  auto* chips = col->add<eng::HBoxContainer>("ChipRow");
  chips->set_alignment(eng::BoxAlignment::Center);
  chips->set_separation(12);
  // Must be set before the two _chip() calls, which take their row from it and add nothing when it
  // is null.
  chip_box_ = eng::Ref<eng::HBoxContainer>(chips);
  _chip("CUSTOMERS", CodexRules::MODE_CUSTOMERS, Color::hex("7ec96b"));
  _chip("BOSSES", CodexRules::MODE_BOSSES, Color::hex("f07850"));

  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  scroll->set_scroll_deadzone(UILib::SHELF_DEADZONE);
  scroll_ = eng::Ref<eng::ScrollContainer>(scroll);
  auto* grid = scroll->add<eng::GridContainer>("Grid");
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(14);
  grid->set_mouse_filter(MouseFilter::Pass);
  grid_ = eng::Ref<eng::GridContainer>(grid);
  // Comes last because it reads head_sub_, chip_box_ and grid_, and quietly skips whichever is not
  // set.
  _rebuild();
}

eng::Button* CodexScreen::_chip(const std::string& label, const std::string& key, Color colour) {
  eng::HBoxContainer* row = chip_box_.get();
  if (!row) return nullptr;
  auto* b = UILib::put(row, ShelfChip::make(label, colour, 24, 240));
  // _rebuild() compares this key with mode_, so it has to be one of the two MODE_ strings or the
  // chip would stay dimmed.
  b->set_meta("ckey", key);
  b->pressed.connect([this, key] { _press_chip(key); }, b);
  return b;
}

void CodexScreen::_press_chip(const std::string& key) {
  // mode_ changes before _rebuild(), which reads it. Any key other than "bosses" falls back to the
  // guests, so mode_ holds one of the two known values.
  mode_ = key == CodexRules::MODE_BOSSES ? CodexRules::MODE_BOSSES : CodexRules::MODE_CUSTOMERS;
  if (Game* g = _game()) g->codex_tab = mode_;  // a hand-off field: never saved by the screen
  _rebuild();
}

bool CodexScreen::_seen(const std::string& kind, const std::string& id) const {
  Game* g = _game();
  if (!g) return false;
  // Any kind but "boss" is looked up among the guests. count() only searches, so asking about an
  // unknown id adds no entry.
  return kind == "boss" ? g->boss_seen.count(id) > 0 : g->cust_seen.count(id) > 0;
}

void CodexScreen::_rebuild() {
  Game* g = _game();
  // 1. The chosen chip at full brightness, the other dimmed.
  if (eng::HBoxContainer* row = chip_box_.get())
    for (const auto& c : row->children())
      if (auto* b = dynamic_cast<eng::Button*>(c.get()))
        b->set_modulate(b->get_meta("ckey").as_string() == mode_ ? Color{1, 1, 1, 1} : DIMMED);
  // 2. The count line.
  if (eng::Label* l = head_sub_.get(); l && g)
    l->set_text(CodexRules::head_line(g->codex_counts(), g->codex_sat_mult()));
  // 3. The tiles in table order, logged or not. The chips are not in the grid, so nothing of
  // the old tiles is running while they go.
  eng::GridContainer* grid = grid_.get();
  // Chips and count line are already up to date at this point; only the tiles need the grid.
  if (!grid) return;
  while (grid->child_count() > 0) grid->child(grid->child_count() - 1)->free_now();
  // The old tiles were freed at once, not queued, so refilling with the same list never puts a
  // second "Tile_" node of one id beside the first.
  if (mode_ == CodexRules::MODE_BOSSES) {
    for (const auto& row : Game::BOSS_INFO) grid->add_child(_tile("boss", row.id));
  } else {
    for (const auto& row : Game::CUSTOMER_TYPES) grid->add_child(_tile("cust", row.id));
  }
}

// Answers a detached button for the caller to place in the grid. Logged state and record are taken
// now, so a tile shows a new sighting only after the next _rebuild().
std::unique_ptr<eng::Button> CodexScreen::_tile(const std::string& kind, const std::string& id) {
  Game* g = _game();
  const bool logged = _seen(kind, id);
  const std::optional<DossierRecord> d = _record(kind, id);
  const Color accent = CodexRules::accent(d);

  // 1. The key: the accent darkened by a quarter when logged, dark violet otherwise.
  auto b = std::make_unique<eng::Button>("Tile_" + id);
  b->set_meta("kind", kind);
  b->set_meta("id", id);
  b->set_meta("logged", logged);
  b->set_custom_minimum_size({0, TILE_MIN_H});
  b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // Unlogged tiles share one face, so the record's colour does not give the entry away.
  const Color face = logged ? UILib::darkened(accent, 0.25) : UNLOGGED_FACE;
  UILib::deepen(b.get(), face, 18, 5, 10);

  // 2. Portrait, name and small line over it, letting touches through.
  auto* margin = b->add<eng::MarginContainer>("Content");
  margin->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  margin->set_margins(8, 8, 8, 18);
  // The content covers the whole button, so each layer of it ignores the mouse; otherwise it would
  // take the presses meant for the button.
  margin->set_mouse_filter(MouseFilter::Ignore);
  auto* col = margin->add<eng::VBoxContainer>("Column");
  col->set_separation(2);
  col->set_mouse_filter(MouseFilter::Ignore);
  auto* pic = col->add<eng::TextureRect>("Portrait");
  pic->set_texture(d ? d->tex : nullptr);
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // In a tile of the minimum 196 px, the margins of 8 and 18 leave 170; this 108 and two gaps of 2
  // leave 58 for the name and the small line.
  pic->set_custom_minimum_size({0, 108});
  pic->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  pic->set_mouse_filter(MouseFilter::Ignore);
  if (!logged) pic->set_modulate(CodexDossier::SILHOUETTE);
  auto* name = UILib::put(col, UILib::outline_label(CodexRules::shown_name(d, logged), 21));
  name->set_name("Name");
  // A long name is cut at the tile's edge instead of widening its grid column.
  name->set_clip_text(true);
  name->set_mouse_filter(MouseFilter::Ignore);
  // Only guests are looked up in the guest table. A boss gets 1, which tile_line() does not use,
  // and a guest level below 1 counts as 1.
  const int lvl = kind == "cust" ? std::max(1, Game::CUSTOMER_TYPES[id].lvl) : 1;
  const std::string small =
      CodexRules::tile_line(kind, logged, lvl, g ? g->account_level : Game::MAX_LEVEL);
  auto* line = UILib::put(
      col, UILib::outline_label(small, 15, logged ? Color::hex("d8ffd0") : Color::hex("a59dc4")));
  line->set_name("Line");
  line->set_mouse_filter(MouseFilter::Ignore);

  // 3. A press opens the dossier.
  b->pressed.connect([this, kind, id, logged, d] { _popup(kind, id, logged, d); }, b.get());
  return b;
}

// The dossier becomes a child of this screen, which owns it. The pointer answered is good only
// until CLOSE or the screen's end frees the layer, so it should not be kept.
CodexDossier* CodexScreen::_popup(const std::string& kind, const std::string& id, bool seen,
                                  const std::optional<DossierRecord>& d) {
  if (Game* g = _game()) g->sfx("pop", -6.0);
  return add<CodexDossier>(kind, id, seen, d);
}
