# Layers of the engine, enforced by the include path.
#
# Each engine library sees only its own folder and the folders of the
# libraries it links: phx_engine_folder(target folder) gives the target an
# include root that holds nothing but a link to engine/<folder>, and makes
# that root a usage requirement, so that it travels up to the libraries that
# link the target and never down. A header of a higher layer is then simply
# not found: text/ cannot include "latin/...", core/ cannot include a
# language folder.
function(phx_engine_folder target)
  foreach(folder ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/engine-layers/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/engine/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endforeach()
endfunction()
