#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

// Emits particles around its position; they move with it. Once the last has died it does no more work.
class ParticleSystem : public Node {
public:
    // A plist that is missing or corrupt is logged as an error, and gives a system that shows nothing.
    static ParticleSystem* create(const std::string& plist);

    ParticleSystem(std::string name, ParticleRecipe recipe);

    const std::string& name() const { return name_; }
    // Seconds of emission, in place of the recipe's.
    void setDuration(float seconds) { recipe_.duration = seconds; }
    std::size_t particleCount() const { return particles_.size(); }

    void update(float dt) override;
    void draw(DrawList& list, const Transform& toCanvas, Color tint) const override;

private:
    struct Particle {
        Point position, velocity;
        float age, life;
        float startSize, endSize;
        float angle, spin;
        Color color;
    };

    float pick(ParticleRecipe::Range range);
    void emit();
    void move(Particle& particle, float dt) const;

    std::string name_;
    ParticleRecipe recipe_;
    RefPtr<Texture> texture_;
    std::minstd_rand random_;  // its own, so that sparkle takes no numbers from the game's dice
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_;  // particles due but not yet emitted
};

}  // namespace engine
