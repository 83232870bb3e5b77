#include "toolkit/VyxActionEffects.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace shopday {
namespace {

Action* shake(Point start, float windowHeight) {
    const std::initializer_list<Point> offsets{{3, 3},  {0, -4}, {-5, 0}, {3, windowHeight / 1024},
                                               {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                               {0, -4}, {-5, 0}, {3, 3},  {3, 3},
                                               {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
    std::vector<Action*> moves;
    for (const Point offset : offsets)
        moves.push_back(moveTo(0.03f, start + Point{offset.x * designRatioX(), offset.y}));
    return sequence(moves);
}

}  // namespace

void VyxActionEffects::VyxEntryAction(Node* node, float duration, float delay, ActionEffects effect) {
    const Point home = node->position();
    const Point right{director().winSize().width, 0};
    const Point up{0, director().winSize().height};
    const float scale = designScale();

    const auto runLater = [&](Action* action) { node->run(sequence(engine::delay(delay), action)); };
    const auto enter = [&](Point from, const Easing& curve) {
        node->setPosition(from);
        runLater(ease(curve, moveTo(duration, home)));
    };
    const auto leave = [&](Point to) { runLater(ease(backIn, moveTo(duration, to))); };

    using enum ActionEffects;
    switch (effect) {
        case FromTop:
            return enter(home + up, backOut);
        case FromBottom:
            return enter(home - up, backOut);
        case FromLeft:
            return enter(home - right, backOut);
        case FromRight:
            return enter(home + right, bounceOut);
        case ExitTop:
            return leave(home + up);
        case ExitBottom:
            return leave(home - up);
        case ExitLeft:
            return leave(home - right);
        case ExitRight:
            return leave(home + right);
        case Pulse:
            return runLater(sequence(scaleTo(duration, 0.8f * scale), scaleTo(duration, scale)));
        case Shake:
            return runLater(shake(home, up.y));
        case SquashStretch:
            return node->run(sequence(scaleTo(duration, 0.9f * scale, scale), scaleTo(duration, scale, 0.9f * scale),
                                      scaleTo(duration, scale)));
    }
}

}  // namespace shopday
