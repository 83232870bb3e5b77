foreach(n RANGE 1 5)
    picture(market_bg_${n} 1024x816 aisle.svg PART stretch${n})
endforeach()

picture(trolly_1         330x290 trolley.svg PART back)
picture(trolly_2         330x290 trolley.svg PART front)
picture(trolly_tyre      44x44   trolley.svg PART wheel)
picture(trolly_tyresmall 32x32   trolley.svg PART wheel CLASS far-wheel)
picture(trolly_shadow    260x36  trolley.svg PART shadow)

picture(Joystick_Direction 130x130 steering.svg PART ring)
picture(Joystick_Move      84x84   steering.svg PART knob)
picture(back_arrow         160x110 steering.svg PART back-arrow)

picture(menucard   110x130 list.svg PART small)
picture(btn_book   100x120 list.svg PART small)
picture(book       520x620 list.svg PART open)
picture(extra_note 170x260 list.svg PART note)
picture(btn_close  110x110 list.svg PART close)
picture(right      80x80   list.svg PART tick)

picture(big_stamp 170x220 stamps.svg PART list-stamp)
picture(ok        80x70   stamps.svg PART ok)
picture(stamp     150x190 stamps.svg PART bill-stamp)
picture(paid      170x90  stamps.svg PART paid)

picture(counter  720x272 counter.svg)
picture(coin     70x70   coin.svg)
picture(billbook 360x420 bill.svg)
