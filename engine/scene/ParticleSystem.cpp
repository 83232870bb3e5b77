/*
 * Emits, moves and draws the particles of one recipe. Each update adds to the number of particles
 * owed, emits the whole ones, moves all particles and drops those that have reached the end of
 * their life. Drawing changes nothing: it works out size and opacity from the share of life lived.
 * Updates are scheduled only if there is a texture, and stop once emission is over and no particle
 * is left.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

// Rises from 0 to 1 over the first `span` of `share`.
float ramp(float share, float span) { return share < span ? share / span : 1; }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    const auto dictionary = loadDictionary(plist);
    ParticleRecipe recipe = dictionary ? ParticleRecipe::from(*dictionary) : ParticleRecipe{};
    if (dictionary && recipe.texture.empty()) files().reportCorrupt("particle plist", plist);
    return make<ParticleSystem>(plist, std::move(recipe));
}

ParticleSystem::ParticleSystem(std::string name, ParticleRecipe recipe)
    : name_(std::move(name)),
      recipe_(std::move(recipe)),
      texture_(textures().load(recipe_.texture)),
      random_(dice().next()),
      owed_(recipe_.burst) {
    if (texture_) scheduleUpdate();
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return std::lerp(range.least, range.most, std::uniform_real_distribution<float>()(random_));
}

void ParticleSystem::emit() {
    // Centres the box on the emitter: an area 100 wide gives x from -50 to 50.
    const Point start{recipe_.area.x * pick({-0.5f, 0.5f}), recipe_.area.y * pick({-0.5f, 0.5f})};
    const float direction = toRadians(pick(recipe_.direction));
    particles_.push_back({
        .position = start,
        .velocity = Point{std::cos(direction), std::sin(direction)} * pick(recipe_.speed),
        .age = 0,
        .life = pick(recipe_.life),
        .startSize = pick(recipe_.startSize),
        .endSize = pick(recipe_.endSize),
        .angle = pick(recipe_.angle),
        .spin = pick(recipe_.spin),
        .color = recipe_.colors.empty() ? kWhite : recipe_.colors[random_() % recipe_.colors.size()],
    });
}

void ParticleSystem::move(Particle& particle, float dt) const {
    Point acceleration = recipe_.gravity - particle.velocity * recipe_.drag;
    if (recipe_.attraction != 0) {
        // Particles are placed relative to the emitter, so the pull is towards the origin. It is
        // equally strong at any distance from 1 up; nearer than that it shrinks to 0, which also
        // avoids a division by zero.
        acceleration += particle.position * (-recipe_.attraction / std::max(length(particle.position), 1.0f));
    }
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
    particle.angle += particle.spin * dt;
    particle.age += dt;
}

void ParticleSystem::update(float dt) {
    // Judged by the time before this frame, so any duration above 0 emits for at least one update.
    // With a duration of 0 the burst still comes, as it is owed from the start.
    const bool emitting = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    elapsed_ += dt;
    if (emitting) owed_ += recipe_.rate * dt;
    // The fraction left over is carried to the next frame: a rate of 6 with frames of 0.25 s owes
    // 1.5, which emits one particle and then two. What would exceed the limit is dropped, not
    // saved up.
    for (owed_ = std::min(owed_, kMostParticles - static_cast<float>(particles_.size())); owed_ >= 1; --owed_) emit();

    for (Particle& particle : particles_) move(particle, dt);
    // What stays has a life longer than its age, so draw() can divide by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting && particles_.empty()) {
        particles_.shrink_to_fit();
        unscheduleUpdate();
    }
}

void ParticleSystem::draw(DrawList& list, const Transform& toCanvas, Color tint) const {
    const Material material{texture_, recipe_.additive ? Blend::Additive : Blend::Alpha};
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, lived);
        // The second ramp runs on the share of life still to come: with a fadeOut of 0.25, a
        // particle at 0.9 of its life has opacity 0.4. A span of 0 gives 1, so there is no fade.
        const float opacity = ramp(lived, recipe_.fadeIn) * ramp(1 - lived, recipe_.fadeOut);
        const Transform place =
            Transform::of(particle.position, particle.angle, {size, size}) * Transform{.origin = {-0.5f, -0.5f}};
        list.addRect(material, toCanvas * place, {1, 1}, (particle.color * tint).faded(opacity));
    }
}

}  // namespace engine
