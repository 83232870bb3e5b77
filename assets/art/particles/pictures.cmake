picture(particle_star    64x64 shapes.svg PART star)
picture(particle_sparkle 64x64 shapes.svg PART sparkle)
picture(particle_drop    32x32 shapes.svg PART drop)
picture(particle_dust    32x32 shapes.svg PART dust)
