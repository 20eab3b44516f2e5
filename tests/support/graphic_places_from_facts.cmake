# FOR TESTS ONLY, until GraphicPlaceOf is wired to the game/ library: an object library that
# defines it from the catalogue facts' item_graphic_sizes.tsv, for the picture tests and the
# picture benchmark. Delete it with graphic_places_from_facts.cpp when the library defines it.
if(NOT TARGET graphic_places_from_facts)
  find_file(KELVORN_GRAPHIC_SIZES_TSV item_graphic_sizes.tsv REQUIRED NO_DEFAULT_PATH
    PATHS ${PROJECT_SOURCE_DIR}/../shared/catalogue-facts ${PROJECT_SOURCE_DIR}/../../shared/catalogue-facts
    DOC "The catalogue facts' table of item graphics, until the game/ library holds it")
  add_library(graphic_places_from_facts OBJECT ${CMAKE_CURRENT_LIST_DIR}/graphic_places_from_facts.cpp)
  target_link_libraries(graphic_places_from_facts PUBLIC pictures)
  target_compile_definitions(graphic_places_from_facts PRIVATE KELVORN_GRAPHIC_SIZES_TSV="${KELVORN_GRAPHIC_SIZES_TSV}")
endif()
