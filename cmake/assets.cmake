# Bakes assets/ into the files that the game loads: one rule a source, so the bake is incremental and parallel.

set(QUIB_FONT "/usr/share/fonts/truetype/bizud-gothic/BIZUDGothic-Bold.ttf" CACHE FILEPATH "The game's font")
set(QUIB_ASSETS "${CMAKE_BINARY_DIR}/assets")
set(asset_sources "${PROJECT_SOURCE_DIR}/assets")
file(GLOB bake_includes "${PROJECT_SOURCE_DIR}/tools/bake/*.sh")
set(baked "")
set(drafts "")

# Adds the rule that makes `output` from `source` with one of the scripts in tools/bake.
macro(bake script source output)
    add_custom_command(
        OUTPUT "${QUIB_ASSETS}/${output}"
        COMMAND "${PROJECT_SOURCE_DIR}/tools/bake/${script}" "${source}" "${QUIB_ASSETS}/${output}" ${ARGN}
        DEPENDS "${source}" "${PROJECT_SOURCE_DIR}/tools/bake/${script}" ${bake_includes}
        COMMENT "Baking ${output}"
        VERBATIM)
    list(APPEND baked "${QUIB_ASSETS}/${output}")
endmacro()

macro(bake_picture source output)
    bake(picture "${source}" "${output}" "${QUIB_ASSETS}/drafts/${output}" ${ARGN})
    list(APPEND drafts "${QUIB_ASSETS}/drafts/${output}")
endmacro()

macro(copy_asset source output)
    add_custom_command(
        OUTPUT "${QUIB_ASSETS}/${output}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${QUIB_ASSETS}/${output}"
        DEPENDS "${source}"
        COMMENT "Copying ${output}"
        VERBATIM)
    list(APPEND baked "${QUIB_ASSETS}/${output}")
endmacro()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${asset_sources}" "${asset_sources}/*")
foreach(name IN LISTS names)
    set(source "${asset_sources}/${name}")
    if(name MATCHES "^img/enemy/(.+)\\.svg$")
        # One drawing serves as the 48-unit cave tile and as the full-size picture.
        set(monster "${CMAKE_MATCH_1}")
        bake_picture("${source}" "img/enemy/${monster}.png" 96)
        bake_picture("${source}" "img/enemyL/${monster}@2x.png")
    elseif(name MATCHES "^(.+)\\.svg$")
        bake_picture("${source}" "${CMAKE_MATCH_1}.png")
    elseif(name MATCHES "^(.+)\\.abc$")
        bake(tune "${source}" "${CMAKE_MATCH_1}.ogg")
    elseif(name MATCHES "^(.+)\\.sox$")
        bake(effect "${source}" "${CMAKE_MATCH_1}.ogg")
    elseif(name MATCHES "\\.txt$")
        copy_asset("${source}" "${name}")
    else()
        message(FATAL_ERROR "${source}: no rule bakes this kind of file")
    endif()
endforeach()
copy_asset("${QUIB_FONT}" "font.ttf")

# The output of a renamed or removed source must not linger: it would join a sprite sheet or hide a missing resource.
file(GLOB_RECURSE stale "${QUIB_ASSETS}/*")
list(REMOVE_ITEM stale ${baked} ${drafts})
if(stale)
    file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${baked})
