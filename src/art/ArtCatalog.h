// The game's embedded pictures and fonts. Each constant holds the standard base64 text
// (RFC 4648 alphabet, "=" padding, no line breaks or blanks) of one whole PNG or font file, byte
// for byte. The values are generated at build time (tools/art/embed_assets.cpp, wired up in
// tools/art/ArtEmbed.cmake) from the committed files under src/art/files/; the pictures there are
// drawn by tools/art/make_art.py (see tools/art/contact_sheet.png for all of them at a glance).
//
// Only the UI toolkit's getters read these: they turn a constant into bytes with
// eng::base64_decode, then into an eng::Image (Image::decode) or an eng::Font (Font::from_bytes),
// on first use, and cache the result. Nothing here decodes anything; the constants are plain
// constant-initialised views of static text and never change at run time.
//
// Naming: the toolkit's own names for these carry a leading underscore where they are private to
// it (_PICK_B64, _PICK_DARK_B64, _BG_B64, _FONT_B64, _BTN_B64, _FACE_XEYES_B64). An underscore
// followed by a capital is reserved in C++, so here they are spelt without it; the other names
// (ART_COIN, BRAMBLO_B64, ...) are the toolkit's own.
//
// Callers fit every picture whole into a box of their own or scale it from its width, so a
// replacement keeps its picture's aspect ratio and kind of transparency; the coin's disc must also
// span its canvas edge to edge (the coin pusher sizes its coins from the picture's width).
#pragma once
#include <array>
#include <string_view>

namespace art {

/// Light pickaxe (tile-war minigame): PNG 200x200, 8-bit RGBA (colour type 6), chunks IHDR, IDAT,
/// IEND; a black-outlined cartoon pickaxe lying diagonally, touching all four edges.
extern const std::string_view PICK_B64;
/// Dark pickaxe (deep mine): the light pickaxe's drawing with the same alpha at every pixel and the
/// same pure-black outline, every other pixel darker (about 62 % of the light one's brightness).
extern const std::string_view PICK_DARK_B64;

/// How many floor tiers there are: the length of BG_B64 (tiers 0 to 5).
inline constexpr int BG_TIER_COUNT = 6;
/// Floor pictures in tier order ("Old Planks", "Cobblestone", "Marble Tiles", "Luxury Walnut",
/// "Red Brick", "Silver Gloss"): PNG 256x256, 8-bit indexed, 64-entry palette, no transparency.
/// Nothing decodes them; only the list's length bounds the floor tier.
extern const std::array<std::string_view, BG_TIER_COUNT> BG_B64;

/// Gold coin (art key "COIN"): PNG 104x104, 8-bit indexed with a 96-entry palette and a 96-entry
/// tRNS (IHDR, PLTE, tRNS, IDAT, IEND); pixel art; the disc fills columns 0-103, rows 2-101.
extern const std::string_view ART_COIN;
/// Gem (art key "GEM"): PNG 104x104, indexed like the coin; a cut diamond in columns 0-103,
/// rows 8-95, transparent above and below.
extern const std::string_view ART_GEM;

/// Event tile "Achievements" (art key "EVT_AWARDS"): PNG 132x132, 8-bit indexed, 96-entry palette
/// and tRNS; a finished golden key face with a trophy, opaque columns 4-127, all rows.
extern const std::string_view ART_EVT_AWARDS;
/// Event tile "Quests" (art key "EVT_QUESTS"): as above, orange-tan, silhouette under a question
/// mark, opaque columns 2-129.
extern const std::string_view ART_EVT_QUESTS;
/// Event tile "Daily" (art key "EVT_DAILY"): as above, green, notepad with a tick, columns 6-125.
extern const std::string_view ART_EVT_DAILY;
/// Event tile "Adventure" (art key "EVT_ADVENTURE"): as above, orchid violet, map with sword and
/// shield, columns 7-123.
extern const std::string_view ART_EVT_ADVENTURE;
/// Event tile "Inventory" (art key "EVT_ITEMS"): as above, light blue, rucksack, columns 7-123.
extern const std::string_view ART_EVT_ITEMS;

/// Body font: Dosis ExtraBold 1.007, OpenType with CFF outlines ("OTTO"), one face; units per em
/// 1000, ascent 1027, descent 237, x-height 476, cap height 731. Licence: LICENSE-Dosis.txt.
extern const std::string_view FONT_B64;
/// Button font: Titan One (Latin subset), WOFF2 ("wOF2") with TrueType outlines, one face; units
/// per em 1000, ascent 970, descent 175, x-height 580, cap height 710. Licence:
/// LICENSE-TitanOne.txt.
extern const std::string_view BTN_B64;

/// Bramblo the chef mascot's head: PNG 137x175, 8-bit RGBA, chunks IHDR, IDAT, IEND; cropped tight
/// (touches all four edges), transparent pixels stored as transparent black.
extern const std::string_view BRAMBLO_B64;
/// Cooking pot (blackjack hole-card back): PNG 160x165, 8-bit indexed, 128-entry palette and tRNS;
/// a painted round vignette with a soft rim and transparent corners.
extern const std::string_view POT_B64;
/// Title logo "Glimmy Pot": PNG 380x176 (95:44), 8-bit indexed, 128-entry palette and tRNS, every
/// entry used; a wooden signboard with the title and a steaming cauldron.
extern const std::string_view LOGO_B64;
/// Crossed-eyes face (floater icon): PNG 72x72, 8-bit RGBA, IHDR, IDAT, IEND; a pink 56 px disc
/// (pixels 8-63 on both axes) with hard edges: every pixel fully opaque or fully transparent.
extern const std::string_view FACE_XEYES_B64;

}  // namespace art
