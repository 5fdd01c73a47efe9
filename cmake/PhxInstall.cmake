# What `cmake --install` puts where: the engine library with its SONAME, the
# public headers, the programs, the Java bridge when it was built, the manual
# page and shell completions of phraxis, a CMake package
# (find_package(phraxis) gives phraxis::phx_api and the header-only
# phraxis::phraxis) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PHX_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/phraxis)

# The C++ header is a header-only target over the engine library.
add_library(phraxis_header INTERFACE)
set_target_properties(phraxis_header PROPERTIES EXPORT_NAME phraxis)
target_link_libraries(phraxis_header INTERFACE phx_api)
target_compile_features(phraxis_header INTERFACE cxx_std_17)

install(TARGETS phx_api phraxis_header EXPORT phraxisTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/phx_api.h include/phraxis.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT phraxisTargets NAMESPACE phraxis:: DESTINATION ${PHX_CMAKE_PACKAGE_DIR})

configure_package_config_file(cmake/phraxisConfig.cmake.in
  ${PROJECT_BINARY_DIR}/phraxisConfig.cmake INSTALL_DESTINATION ${PHX_CMAKE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/phraxisConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/phraxisConfig.cmake
              ${PROJECT_BINARY_DIR}/phraxisConfigVersion.cmake
        DESTINATION ${PHX_CMAKE_PACKAGE_DIR})

# The pkg-config file finds the prefix from its own place, however deep the
# library folder is.
file(RELATIVE_PATH PHX_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" PHX_PC_TO_PREFIX "${PHX_PC_TO_PREFIX}")
configure_file(cmake/phraxis.pc.in ${PROJECT_BINARY_DIR}/phraxis.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/phraxis.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

foreach(program phraxis phx_demo)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET phx_jni)
  install(TARGETS phx_jni LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install_jar(phraxis_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/java)
endif()

install(FILES man/phraxis.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES completions/phraxis.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME phraxis)
install(FILES completions/_phraxis DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
install(FILES completions/phraxis.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
