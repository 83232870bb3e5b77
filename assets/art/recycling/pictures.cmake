picture(BackGround 1024x816 room.svg)

# A bin is drawn once, and shown at rest, with its mouth open, and blinking.
macro(recycling_bin name size drawing)
    picture(${name}_1 ${size} ${drawing})
    picture(${name}_2 ${size} ${drawing} CLASS hungry)
    picture(${name}_3 ${size} ${drawing} CLASS blinking)
endmacro()

recycling_bin(First_DustBin  280x340 crocodile.svg)
recycling_bin(Second_DustBin 300x340 hippo.svg)
recycling_bin(Third_DustBin  260x340 monkey.svg)

picture(Bottle_1 70x110 bottles.svg PART glass)
picture(Bottle_2 70x110 bottles.svg PART plastic)
picture(Bottle_3 70x110 bottles.svg PART pop)

# The second scrap can lie under the second paper, so it is the widest and that paper the narrowest.
picture(fruits_1 90x70 scraps.svg PART fallen-core)
picture(fruits_2 90x70 scraps.svg PART peel)
picture(fruits_3 90x70 scraps.svg PART rind)

picture(Paper_1 96x68 papers.svg PART newspaper)
picture(Paper_2 96x68 papers.svg PART crumpled)
picture(Paper_3 96x68 papers.svg PART torn)
