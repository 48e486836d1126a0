# `cmake --install` into a scratch prefix, then what a desktop needs from it: the programs
# in lib/sokav reached through links in bin, the template beside them (sokav-calc finds
# it through its link) and the notes, the desktop entry, the icon and the .skv file type.
#   cmake -DBINARIOS=<build> -DFUENTE=<source> -DDESTINO=<scratch> -P comprobar.cmake
file(REMOVE_RECURSE "${DESTINO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARIOS}" --prefix "${DESTINO}"
                RESULT_VARIABLE r OUTPUT_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install falló: ${r}")
endif()

foreach(f lib/sokav/sokav lib/sokav/sokav-calc lib/sokav/ModeloRep.rtf
          share/applications/sokav.desktop share/icons/hicolor/scalable/apps/sokav.svg
          share/mime/packages/sokav.xml)
  if(NOT EXISTS "${DESTINO}/${f}")
    message(FATAL_ERROR "falta ${f}")
  endif()
endforeach()
if(NOT EXISTS "${DESTINO}/lib/sokav/REPORTE SOKAV.PDF")
  message(FATAL_ERROR "faltan las notas, lib/sokav/REPORTE SOKAV.PDF")
endif()
foreach(p sokav sokav-calc)
  if(NOT IS_SYMLINK "${DESTINO}/bin/${p}")
    message(FATAL_ERROR "bin/${p} no es un enlace")
  endif()
  file(READ_SYMLINK "${DESTINO}/bin/${p}" destino)
  if(NOT destino STREQUAL "../lib/sokav/${p}")
    message(FATAL_ERROR "bin/${p} apunta a ${destino}")
  endif()
endforeach()

execute_process(COMMAND "${DESTINO}/bin/sokav-calc" "${FUENTE}/ejemplos/puente.skv"
                        --reporte "${DESTINO}/reporte.rtf"
                RESULT_VARIABLE r OUTPUT_QUIET)
file(READ "${DESTINO}/reporte.rtf" inicio LIMIT 8)
string(FIND "${inicio}" "rtf1" en)
if(NOT r EQUAL 0 OR NOT en EQUAL 2)
  message(FATAL_ERROR "sokav-calc instalado no llenó el reporte (${r})")
endif()

file(READ "${DESTINO}/share/applications/sokav.desktop" entrada)
foreach(linea "Exec=sokav %f" "Icon=sokav" "MimeType=application/x-sokav;")
  string(FIND "${entrada}" "${linea}" en)
  if(en LESS 0)
    message(FATAL_ERROR "sokav.desktop sin ${linea}")
  endif()
endforeach()
find_program(ACTUALIZAR_MIME update-mime-database)
if(ACTUALIZAR_MIME)
  execute_process(COMMAND "${ACTUALIZAR_MIME}" "${DESTINO}/share/mime" RESULT_VARIABLE r)
  file(READ "${DESTINO}/share/mime/globs2" globos)
  string(FIND "${globos}" "application/x-sokav:*.skv" en)
  if(NOT r EQUAL 0 OR en LESS 0)
    message(FATAL_ERROR "el tipo application/x-sokav no reconoce *.skv")
  endif()
endif()
