picture(play 190x190 buttons.svg PART play)
picture(home 110x100 buttons.svg PART home)
