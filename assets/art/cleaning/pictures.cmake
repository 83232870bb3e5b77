picture(cleanning_BackGround 1024x768 room.svg)
picture(DustBin 130x170 dustbin.svg)

picture(vacuum-cleaner     220x400 vacuum.svg PART tool)
picture(color-brush-roller 120x220 roller.svg PART tool)
picture(spanch_To_Wall     120x90  sponge.svg PART tool)
picture(water_Cleaner      180x240 mop.svg    PART tool)

picture(Botton_Vacuum-Cleaner 110x110 vacuum.svg PART button)
picture(Button_Roller         110x110 roller.svg PART button)
picture(Button_Spanch         110x110 sponge.svg PART button)
picture(Button_Water_Cleaner  110x110 mop.svg    PART button)

picture(Flor_Dust_2 460x170 dirt.svg PART dust)
picture(Wall_Creck  170x150 dirt.svg PART crack)
picture(Wall_Color  110x120 dirt.svg PART stain)
picture(Flor_water  240x110 dirt.svg PART puddle)

picture(Flor_watermalen 96x80 ../recycling/scraps.svg PART rind)
picture(flor_Banana     96x80 ../recycling/scraps.svg PART peel)
picture(Flor_Apple      76x84 ../recycling/scraps.svg PART core)
picture(Flor_paper      96x80 ../recycling/papers.svg PART torn)
picture(Flor_Leav       96x80 leaf.svg)
