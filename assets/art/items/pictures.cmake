# A thing for sale is drawn once, and shown on the shelf, carried, and on the list.
macro(item drawing shelf shelf_size carried carried_size listed listed_size)
    picture(${shelf} ${shelf_size} ${drawing} STAND)
    picture(${carried} ${carried_size} ${drawing})
    picture(${listed} ${listed_size} ${drawing} CLASS list)
endmacro()

macro(fruit n drawing)
    item(${drawing} fruit_btn_${n} 136x120 Fruit_${n} 110x110 menu_fruit_${n} 90x90)
endmacro()

macro(toy n drawing)
    item(${drawing} btn_toy_${n} 96x108 toy_${n} 110x110 menu_toy_${n} 90x90)
endmacro()

fruit(1 apple.svg)

toy(1 teddy.svg)
