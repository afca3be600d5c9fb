/*
 * Finds pairs of boxes that begin to overlap and tells the behaviours of both objects. Step
 * gathers the active colliders, tests the world corners of each pair on different objects, and
 * compares the result with touching_, the pairs of the previous step. The new set is stored before
 * the first handler runs, so handlers cannot disturb the search. A pair that parts drops out of
 * the set and is reported again when it next meets.
 */
#include "Physics2D.h"

#include "BoxCollider2D.h"
#include "Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

std::array<base::Vec2, 4> BoxCollider2D::WorldCorners() const {
    const Transform& t = transform();
    base::Vec2 s = size, c = offset;
    if (useRectSize) {
        const base::Rect r = t.LocalRect();
        s = {r.width, r.height};
        c = c + r.Center();
    }
    const base::Affine2 m = t.LocalToWorld();
    const float hx = s.x / 2, hy = s.y / 2;
    // Corners run in order around the box, which Separated relies on to form edges from
    // neighbours. A 100 by 40 box centred on zero starts at (-50, -20) and goes on to (50, -20),
    // (50, 20) and (-50, 20) before the transform.
    return {m.Apply({c.x - hx, c.y - hy}), m.Apply({c.x + hx, c.y - hy}),
            m.Apply({c.x + hx, c.y + hy}), m.Apply({c.x - hx, c.y + hy})};
}

namespace {

void Collect(GameObject& o, std::vector<BoxCollider2D*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& b : o.behaviours())
        if (auto* c = AsRole<BoxCollider2D>(b.get()); c && c->isActiveAndEnabled())
            out.push_back(c);
    for (const auto& child : o.children())
        Collect(*child, out);
}

// Separating axes of two convex quads.
bool Separated(const std::array<base::Vec2, 4>& a, const std::array<base::Vec2, 4>& b) {
    // Two convex shapes are apart exactly when their projections onto some edge normal are
    // disjoint, so the edges of both quads must be tried.
    for (const auto* poly : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const base::Vec2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
            // The axis needs no normalising, as its length scales both projections alike.
            const base::Vec2 axis{-e.y, e.x};
            auto project = [&](const std::array<base::Vec2, 4>& q, float& lo, float& hi) {
                lo = hi = q[0].x * axis.x + q[0].y * axis.y;
                for (const base::Vec2& p : q) {
                    const float d = p.x * axis.x + p.y * axis.y;
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
            };
            float alo, ahi, blo, bhi;
            project(a, alo, ahi);
            project(b, blo, bhi);
            // The comparison is strict, so boxes that just touch count as overlapping: ranges 0 to
            // 10 and 10 to 20 are not separated.
            if (ahi < blo || bhi < alo) return true;
        }
    }
    return false;
}

} // namespace

bool Physics2D::Overlap(const BoxCollider2D& a, const BoxCollider2D& b) {
    return !Separated(a.WorldCorners(), b.WorldCorners());
}

void Physics2D::Step(Scene& scene) {
    std::vector<BoxCollider2D*> colliders;
    Collect(scene.root(), colliders);
    std::set<std::pair<const void*, const void*>> now;
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> begun;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            // Colliders sharing one object never report contact with each other.
            if (&colliders[i]->gameObject() == &colliders[j]->gameObject()) continue;
            if (!Overlap(*colliders[i], *colliders[j])) continue;
            const auto key = std::make_pair<const void*, const void*>(colliders[i], colliders[j]);
            now.insert(key);
            if (!touching_.count(key)) begun.emplace_back(colliders[i], colliders[j]);
        }
    touching_ = std::move(now);
    for (auto [a, b] : begun) {
        // A contact handler may deactivate either object; the others then hear nothing.
        GameObject& ga = a->gameObject();
        GameObject& gb = b->gameObject();
        // Indexing with a fresh size each time keeps the loop valid if a handler adds a behaviour
        // to the object, which could reallocate the list.
        for (size_t k = 0; k < ga.behaviours().size(); ++k)
            if (ga.behaviours()[k]->isActiveAndEnabled()) ga.behaviours()[k]->OnTriggerEnter2D(gb);
        for (size_t k = 0; k < gb.behaviours().size(); ++k)
            if (gb.behaviours()[k]->isActiveAndEnabled()) gb.behaviours()[k]->OnTriggerEnter2D(ga);
    }
}

} // namespace engine
