picture(Splash     1024x768 splash.svg)
picture(Icon-Small 58x58    padlock.svg)

picture(EP_Transparent_Bg      1024x768 ../chrome/panels.svg PART dimmer)
picture(EP_TextBack            700x420  panels.svg PART message)
picture(EP_WellDone_Back       760x560  panels.svg PART well-done)
picture(EP_WellDone_Back_Light 760x560  panels.svg PART glow)
picture(EP_WellDone_Text       520x140  panels.svg PART lettering)

picture(EP_YES    130x130 ../chrome/buttons.svg PART yes)
picture(EP_NO     130x130 ../chrome/buttons.svg PART close)
picture(EP_Replay 130x130 ../chrome/buttons.svg PART replay)
picture(EP_Level  130x130 ../chrome/buttons.svg PART menu)
