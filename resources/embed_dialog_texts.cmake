# cmake -DOUTPUT=file.cpp -DINPUTS="a.dlg|b.dlg" -P embed_dialog_texts.cmake
# Writes the table of embedded dialog templates: the resource id from each file name
# (dialog_105.dlg is 105) and the file's text as a raw string literal.
set(body "// Generated from resources/dialogs/*.dlg: do not edit.\n")
string(APPEND body "#include \"resources/dialog_texts.h\"\n\nnamespace resources {\n\n")
string(APPEND body "const EmbeddedDialogText embedded_dialog_texts[] = {\n")
set(count 0)
string(REPLACE "|" ";" inputs "${INPUTS}")
foreach(input IN LISTS inputs)
  get_filename_component(name ${input} NAME_WE)
  string(REGEX REPLACE "^dialog_" "" id ${name})
  file(READ ${input} text)
  string(APPEND body "    {${id}, R\"udoda_dialog(${text})udoda_dialog\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND body "};\n\nconst int embedded_dialog_text_count = ${count};\n\n}  // namespace resources\n")
file(WRITE ${OUTPUT} "${body}")
