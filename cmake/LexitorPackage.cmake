# Where an installation puts the programs, and the Debian package made from it (CPack).
#
# Both programs lie in one real folder, <prefix>/lib/lexitor: the Assistant starts the
# trainer beside itself. <prefix>/bin holds links to them. Their packs and resources are in
# <prefix>/share/lexitor (ProgramDir_Locate finds them from either folder); the desktop
# files come from resources/desktop. Included at the end of the top CMakeLists.txt, when
# every program target exists.
set(LEXITOR_INSTALL_PROGRAM_DIR lib/lexitor)

# A stripped installation (CPack's, CPACK_STRIP_FILES) takes from a program also the
# compiler's notes (.comment, .note), as Debian's own packaging does; strip alone leaves them.
function(lexitor_strip_notes installed)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
endfunction()

# A relative link <prefix>/bin/name -> ../lib/lexitor/name, made in the build tree and
# installed as a link.
function(lexitor_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${LEXITOR_INSTALL_PROGRAM_DIR})
  lexitor_strip_notes(${LEXITOR_INSTALL_PROGRAM_DIR}/${target})
  set(link ${CMAKE_BINARY_DIR}/install-links/${target})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  file(CREATE_LINK ../${LEXITOR_INSTALL_PROGRAM_DIR}/${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

lexitor_install_program(lexitor)
if(TARGET lexitor-assistant)
  lexitor_install_program(lexitor-assistant)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/io.github.lexitor.Assistant.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
# The command-line tool for unit files and word lists (tools/lexitor-tool).
install(TARGETS lexitor-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
lexitor_strip_notes(${CMAKE_INSTALL_BINDIR}/lexitor-tool)

# What a Debian package holds besides the programs: the copyright, the changelog, the
# manual pages of the programs and of lexitor-tool (written by the build from the tool's
# help texts), compressed as Debian wants them (gzip -9, no name or time inside), and the
# notes to lintian on what is so by design.
set(LEXITOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lexitor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright DESTINATION ${LEXITOR_DOC_DIR})
set(LEXITOR_PACKAGE_OUT ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${LEXITOR_PACKAGE_OUT})
add_custom_command(
  OUTPUT ${LEXITOR_PACKAGE_OUT}/lexitor-tool.1
  COMMAND lexitor-tool-manpage ${LEXITOR_PACKAGE_OUT}/lexitor-tool.1 "Lexitor ${LEXITOR_VERSION_MAJOR}.${LEXITOR_VERSION_MINOR}${LEXITOR_VERSION_REVISION}" "December 2026"
  DEPENDS lexitor-tool-manpage
  VERBATIM)
set(documents changelog lexitor.1)
set(pages lexitor.1 lexitor-tool.1)
if(TARGET lexitor-assistant)
  list(APPEND documents lexitor-assistant.1)
  list(APPEND pages lexitor-assistant.1)
endif()
list(TRANSFORM documents PREPEND ${PROJECT_SOURCE_DIR}/resources/package/)
set(compressed)
foreach(source ${documents} ${LEXITOR_PACKAGE_OUT}/lexitor-tool.1)
  get_filename_component(name ${source} NAME)
  set(out ${LEXITOR_PACKAGE_OUT}/${name}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${source} ${out}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(lexitor_package_documents ALL DEPENDS ${compressed})
install(FILES ${LEXITOR_PACKAGE_OUT}/changelog.gz DESTINATION ${LEXITOR_DOC_DIR})
list(TRANSFORM pages PREPEND ${LEXITOR_PACKAGE_OUT}/)
list(TRANSFORM pages APPEND .gz)
install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lexitor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexitor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Lexitor <support@lexitor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for learners sharing one computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexitor is a vocabulary trainer. Several learners share one computer: each\nlogs in, keeps vocabulary units in a folder tree, edits them, learns them\nand takes tests that are marked automatically.\n.\nIts companion, the Lexitor Assistant, sits in the notification area,\nreminds learners to study and collects words copied in other programs.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lexitor.example.org/")
# The libraries come from the programs themselves (dpkg-shlibdeps); Qt's window system
# plugins and its own translations (the standard dialogs' buttons, read from Qt's
# translations folder) are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
