# The court-form declaration templates, made at build time from their UTF-8
# sources (a master per family and a table of its templates) into 7-bit RTF with
# code-page-1250 escapes and CR LF lines, stored under their template names.
set(VK_DECLARATION_DIR "${CMAKE_CURRENT_SOURCE_DIR}/rtf/declarations")
file(GLOB VK_DECLARATION_SOURCES CONFIGURE_DEPENDS "${VK_DECLARATION_DIR}/*.in" "${VK_DECLARATION_DIR}/*.tpl")
foreach(table gt23 elfogad aminta ingatlan)
  file(STRINGS "${VK_DECLARATION_DIR}/${table}.tpl" sections REGEX "^\\[[^]=*][^]]*\\]$")
  set(outputs "")
  foreach(section ${sections})
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" name "${section}")
    list(APPEND outputs "${CMAKE_CURRENT_BINARY_DIR}/vk/${name}")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/vk"
    COMMAND vkrtftpl "${VK_DECLARATION_DIR}/${table}.tpl" "${CMAKE_CURRENT_BINARY_DIR}/vk"
    DEPENDS vkrtftpl ${VK_DECLARATION_SOURCES}
    VERBATIM)
  list(APPEND VK_RESOURCE_FILES ${outputs})
endforeach()
