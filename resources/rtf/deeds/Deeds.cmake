# The contract-template deeds and their row fragments, made at build time by
# vkrtftpl from the UTF-8 sources of this folder (see README.md there).
set(VK_DEED_DIR "${CMAKE_CURRENT_SOURCE_DIR}/rtf/deeds")
file(GLOB VK_DEED_SOURCES CONFIGURE_DEPENDS "${VK_DEED_DIR}/*.in" "${VK_DEED_DIR}/*.tpl")
foreach(table kft ekft bt zrt fragments)
  if(NOT EXISTS "${VK_DEED_DIR}/${table}.tpl")
    continue()
  endif()
  file(STRINGS "${VK_DEED_DIR}/${table}.tpl" sections REGEX "^\\[[^]=*][^]]*\\]$")
  set(outputs "")
  foreach(section ${sections})
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" name "${section}")
    list(APPEND outputs "${CMAKE_CURRENT_BINARY_DIR}/vk/${name}")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/vk"
    COMMAND vkrtftpl "${VK_DEED_DIR}/${table}.tpl" "${CMAKE_CURRENT_BINARY_DIR}/vk"
    DEPENDS vkrtftpl ${VK_DEED_SOURCES}
    VERBATIM)
  list(APPEND VK_RESOURCE_FILES ${outputs})
endforeach()
