# The game's two typefaces come from the system's packages and are copied into the baked content.

function(orvia_font name file folder)
  find_file(ORVIA_FONT_${name} ${file} REQUIRED NO_DEFAULT_PATH
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/${folder} ${folder} TTF)
  configure_file(${ORVIA_FONT_${name}} ${PROJECT_BINARY_DIR}/content/fonts/${name}.ttf COPYONLY)
endfunction()

orvia_font(display Vollkorn-Black.ttf vollkorn)
orvia_font(text Andika-Bold.ttf andika)
