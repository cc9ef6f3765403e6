# Embedded art and fonts: the files under src/art/files become base64 constants (declared in
# src/art/ArtCatalog.h) in a source file generated into the build folder and compiled into
# glimmy_art. Adding or renaming an asset means editing ART_ASSETS below and ArtCatalog.h.
set(ART_FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/art/files)
set(ART_ASSETS
  PICK_B64=pick.png
  PICK_DARK_B64=pick_dark.png
  BG_B64[]=floor_0_old_planks.png
  BG_B64[]=floor_1_cobblestone.png
  BG_B64[]=floor_2_marble_tiles.png
  BG_B64[]=floor_3_luxury_walnut.png
  BG_B64[]=floor_4_red_brick.png
  BG_B64[]=floor_5_silver_gloss.png
  ART_COIN=coin.png
  ART_GEM=gem.png
  ART_EVT_AWARDS=evt_awards.png
  ART_EVT_QUESTS=evt_quests.png
  ART_EVT_DAILY=evt_daily.png
  ART_EVT_ADVENTURE=evt_adventure.png
  ART_EVT_ITEMS=evt_items.png
  FONT_B64=Dosis-ExtraBold.otf
  BTN_B64=TitanOne-Regular-latin.woff2
  BRAMBLO_B64=bramblo.png
  POT_B64=pot.png
  LOGO_B64=logo.png
  FACE_XEYES_B64=face_xeyes.png)

set(art_args "")
set(art_deps "")
foreach(entry ${ART_ASSETS})
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} art_name)
  math(EXPR file_at "${eq} + 1")
  string(SUBSTRING "${entry}" ${file_at} -1 art_file)
  list(APPEND art_args "${art_name}=${ART_FILES}/${art_file}")
  list(APPEND art_deps "${ART_FILES}/${art_file}")
endforeach()

add_executable(art_embed ${CMAKE_CURRENT_SOURCE_DIR}/tools/art/embed_assets.cpp)
target_compile_options(art_embed PRIVATE ${GLIMMY_WARNINGS})

set(ART_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated/ArtCatalogData.cpp)
add_custom_command(
  OUTPUT ${ART_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND art_embed ${ART_GENERATED} ${art_args}
  DEPENDS art_embed ${art_deps} ${CMAKE_CURRENT_SOURCE_DIR}/tools/art/ArtEmbed.cmake
  COMMENT "Embedding art and fonts"
  VERBATIM)
target_sources(glimmy_art PRIVATE ${ART_GENERATED})
