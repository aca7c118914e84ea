/*
 * Steps the loose bodies with Bullet and finds which colliders touch, both from the nodes' current
 * poses. `Step` first moves the bodies, in one short-lived `Simulation` for each carrier, then
 * compares the new contacts with those of the step before and notifies the components of the
 * difference. Bullet's world is kept in `Solver` and lent to each simulation, which has to leave
 * it empty. Rays and contacts work on `Volume`, a snapshot of a collider in world space, and not
 * on Bullet's bodies.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr double kGravity = 9.81;
// Caps an endless ray, since its end point is computed and an infinite length would make that
// useless.
constexpr double kLongestRay = 1e5;
constexpr int kSubSteps = 2;
constexpr double kTouching = 1e-7;  ///< Metres of overlap that count as none.

btVector3 ToBullet(DVec3 v) { return {v.x, v.y, v.z}; }
DVec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
// GLM's constructor takes w first, while Bullet's takes it last.
Quat FromBullet(const btQuaternion& q) { return glm::dquat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.Rotation), ToBullet(pose.Position)); }

/// A collider as it stands in the world.
struct Volume {
    explicit Volume(const Collider& collider) : IsBall(collider.IsBall()) {
        const Pose& pose = collider.GetNode().WorldPose();
        Rotation = pose.Rotation;
        Centre = pose.Position + DVec3(Rotation * (collider.Centre * pose.Scale));
        // The absolute value copes with a mirrored scale, and the lower limit keeps a flat
        // collider from having no thickness at all.
        Half = glm::max(glm::abs(collider.Size * pose.Scale) * 0.5f, 0.001f);
        // A ball goes by x alone, so an uneven scale never makes an ellipsoid of it.
        if (IsBall) Half = Vec3(Half.x);
    }

    btTransform Transform() const { return ToBullet(Pose{Centre, Rotation}); }

    /// Half the size of the box along the world's axes that holds it.
    Vec3 Reach() const {
        const glm::mat3 axes = glm::mat3_cast(Rotation);
        // With absolute axes the halves add up whatever their signs: a box with halves (2, 1, 1)
        // turned by 45 degrees about y reaches 1.41 + 0.71 = 2.12 along x. For a turned ball the
        // result may exceed the radius, which is harmless for a first rough test.
        return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * Half;
    }

    std::unique_ptr<btConvexShape> MakeShape() const {
        if (IsBall) return std::make_unique<btSphereShape>(Half.x);
        return std::make_unique<btBoxShape>(ToBullet(DVec3(Half)));
    }

    /// How far along the ray it is entered.
    std::optional<double> Entry(const Ray& ray, double length) const {
        const DVec3 from = DVec3(ray.Origin) - Centre, direction = ray.Direction;
        // How far along the ray its closest point to the centre lies, which holds only for a
        // direction of length 1.
        const double nearest = -glm::dot(from, direction);
        const double radius = IsBall ? Half.x : glm::length(Half);
        // The squared half of the chord that the ray cuts from the sphere, negative when it passes
        // by. For a box the sphere is the one around its corners, which rules out most misses
        // cheaply.
        const double chordSquared = radius * radius - (glm::dot(from, from) - nearest * nearest);
        if (chordSquared < 0 || nearest < -radius || nearest > length + radius) return std::nullopt;

        // Aimed at a ball of radius 1 from 5 metres away, `nearest` is 5 and the half chord 1, so
        // the ray enters at 4.
        double entry = nearest - std::sqrt(chordSquared);
        if (!IsBall) {
            // Turning the ray back by the box's rotation lets the box be tested as one that lies
            // along the axes.
            const btMatrix3x3 toBox(ToBullet(glm::conjugate(Rotation)));
            const btVector3 half = ToBullet(DVec3(Half));
            btScalar share = 1;
            btVector3 normal;
            const bool hit = btRayAabb(toBox * ToBullet(from), toBox * ToBullet(from + direction * length), -half, half,
                                       share, normal);
            entry = hit ? share * length : 0;
        }
        // A ray that starts inside gives an entry of zero or less, by the root for a ball and by a
        // share of 0 for a box, and so counts as no hit.
        return entry > 0 && entry <= length ? std::optional(entry) : std::nullopt;
    }

    DVec3 Centre;
    Quat Rotation;
    Vec3 Half;
    bool IsBall;
};

/// Whether two boxes overlap once each is grown by `grow` on every side (or shrunk, down to nothing). Two boxes are
/// apart if and only if one of fifteen axes separates them: an axis of either, or one across an edge of each. The
/// small allowance keeps nearly parallel edges from separating anything by rounding alone.
bool BoxesOverlap(const Volume& first, const Volume& second, double grow) {
    constexpr double kAllowance = 1e-9;
    const glm::dmat3 a = glm::mat3_cast(glm::normalize(glm::dquat(first.Rotation)));
    const glm::dmat3 b = glm::mat3_cast(glm::normalize(glm::dquat(second.Rotation)));
    const DVec3 ha = glm::max(DVec3(first.Half) + grow, 0.0), hb = glm::max(DVec3(second.Half) + grow, 0.0);
    const DVec3 gap = second.Centre - first.Centre;
    // The gap as seen along the first box's axes, from which all fifteen tests are made.
    const DVec3 t(glm::dot(gap, a[0]), glm::dot(gap, a[1]), glm::dot(gap, a[2]));
    double r[3][3], across[3][3];  // Axis i of the first against axis j of the second.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a[i], b[j]);
            across[i][j] = std::abs(r[i][j]) + kAllowance;
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Two cubes with halves of 0.5, lying alike and 1.2 apart along x, are separated here,
        // since 1.2 exceeds 0.5 + 0.5; at 0.9 they are not.
        if (std::abs(t[i]) > ha[i] + hb.x * across[i][0] + hb.y * across[i][1] + hb.z * across[i][2]) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const double along = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
        if (std::abs(along) > ha.x * across[0][j] + ha.y * across[1][j] + ha.z * across[2][j] + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis stands across edge i of the first box and edge j of the second, so these
            // two edges add nothing and only the other two halves of each box count. For parallel
            // edges the axis shrinks to nothing and both sides of the test are near zero, where
            // the allowance decides.
            const double reach =
                ha[i1] * across[i2][j] + ha[i2] * across[i1][j] + hb[j1] * across[i][j2] + hb[j2] * across[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return false;
        }
    }
    return true;
}

struct OverlapFinder : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A positive distance is a gap between shapes that are merely close, and does not count.
        Found |= point.getDistance() <= 0;
        return 0;
    }
    bool Found = false;
};

// A node counts as being under itself. With a null ancestor the answer is always false, so callers
// must deal with that case first.
bool IsUnder(const Node& node, const Node* ancestor) {
    return &node == ancestor || (node.Parent() && IsUnder(*node.Parent(), ancestor));
}

int DepthOf(const Node& node) { return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0; }

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // Bullet reserves both pools in full when the configuration is made, so their size costs
    // memory even where nothing is loose.
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

}  // namespace

struct PhysicsWorld::Solver {
    Solver() {
        World.setGravity({0, -kGravity, 0});
        World.getSolverInfo().m_numIterations = 16;
    }

    bool Overlap(const Volume& first, const Volume& second) {
        // The solver rounds a box's edges and corners by a margin of at most 0.04. So boxes that are apart, and boxes
        // that overlap even when shrunk by that much, are answered here; it is asked only about the thin rind between.
        // Boxes that just touch, as a car standing on the floor, are apart: the solver answered either way for them.
        if (!first.IsBall && !second.IsBall) {
            if (!BoxesOverlap(first, second, -kTouching)) return false;
            // Cubes with halves of 0.5 whose centres are 0.9 apart still overlap when shrunk to
            // 0.46, as 0.92 exceeds 0.9. At 0.95 they do not, and the solver has to decide.
            if (BoxesOverlap(first, second, -CONVEX_DISTANCE_MARGIN)) return true;
        }
        const std::array shapes{first.MakeShape(), second.MakeShape()};
        btCollisionObject a, b;
        a.setCollisionShape(shapes[0].get());
        a.setWorldTransform(first.Transform());
        b.setCollisionShape(shapes[1].get());
        b.setWorldTransform(second.Transform());
        OverlapFinder finder;
        // Neither object is added to the world, so the test leaves the simulation as it was.
        World.contactPairTest(&a, &b, finder);
        return finder.Found;
    }

    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Impulses;
    // Keeps pointers to the four members above, so it must stay last: made after them and
    // destroyed before them.
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Impulses, &Configuration};
};

/// One step of the bodies that share a carrier, or have none, in that carrier's space.
class PhysicsWorld::Simulation {
public:
    // The carrier's place is read once and holds for the whole step. Its scale is left out, since
    // Bullet's transforms have none; the shapes are already scaled.
    Simulation(btDiscreteDynamicsWorld& world, const Node* carrier)
        : world_(world), toWorld_(carrier ? ToBullet(carrier->WorldPose()) : btTransform::getIdentity()) {}

    // The world is used again for the next carrier, so everything added has to come out. Joints go
    // first because they refer to the bodies.
    ~Simulation() {
        for (const auto& joint : joints_) world_.removeConstraint(joint.get());
        for (Piece& piece : pieces_) world_.removeRigidBody(piece.Body.get());
    }

    void AddObstacle(const Collider& collider) { Add(collider, nullptr); }

    void AddLoose(RigidBody& owner) {
        btRigidBody& body = Add(owner.shape_, &owner);
        body.setRestitution(owner.Bounce);
        body.setDamping(owner.Damping, owner.AngularDamping);
        // Velocities are in the simulation's own space, and `MoveNode` writes them back in the
        // same way.
        body.setLinearVelocity(ToBullet(DVec3(owner.Velocity)));
        body.setAngularVelocity(ToBullet(DVec3(owner.AngularVelocity)));
    }

    void Run(float seconds) {
        for (Piece& piece : pieces_) {
            if (!piece.Owner) continue;
            // Joints are made only now because a parent may have been added after its child, and
            // before stepping because they need the poses from before it.
            Join(piece);
            // Passed as an impulse because Bullet clears forces at the end of each
            // `stepSimulation`, so a force would act in the first sub-step only. 100 newtons over
            // 0.02 seconds make an impulse of 2. Taking the value out makes it act once.
            piece.Body->applyCentralImpulse(ToBullet(DVec3(std::exchange(piece.Owner->force_, Vec3(0)) * seconds)));
            piece.Body->applyTorqueImpulse(ToBullet(DVec3(std::exchange(piece.Owner->torque_, Vec3(0)) * seconds)));
        }
        // With 0 as the number of sub-steps Bullet takes the given time as one step of just that
        // length, instead of saving it up for steps of its own.
        for (int i = 0; i < kSubSteps; ++i) world_.stepSimulation(seconds / kSubSteps, 0);
        for (const Piece& piece : pieces_) {
            if (piece.Owner) MoveNode(*piece.Owner, *piece.Body);
        }
    }

private:
    struct Piece {
        RigidBody* Owner;  ///< Null for what stands still.
        std::unique_ptr<btConvexShape> Shape;
        std::unique_ptr<btRigidBody> Body;
    };

    btRigidBody& Add(const Collider& collider, RigidBody* owner) {
        const Volume volume(collider);
        Piece& piece = pieces_.emplace_back(Piece{owner, volume.MakeShape()});
        // A mass of 0 tells Bullet that the body stands still, so a loose one must never get
        // there.
        const btScalar mass = owner ? std::max(owner->Mass, 0.001f) : 0;
        btVector3 inertia(0, 0, 0);
        piece.Shape->calculateLocalInertia(mass, inertia);
        piece.Body = std::make_unique<btRigidBody>(mass, nullptr, piece.Shape.get(), inertia);
        // The body's origin is the centre of the shape and not that of the node; `MoveNode` undoes
        // this shift.
        piece.Body->setCenterOfMassTransform(toWorld_.inverseTimes(volume.Transform()));
        piece.Body->setFriction(collider.Friction);
        piece.Body->setRestitution(1);  // The two sides' values are multiplied; the loose body's decides.

        // A loose body whose collider is not solid or not live still falls, but meets nothing.
        const LayerMask meets = !collider.Solid || !collider.IsLive() ? 0 : owner ? owner->CollidesWith : kAllLayers;
        world_.addRigidBody(piece.Body.get(), static_cast<int>(MaskOf(collider.GetNode().Layer)),
                            static_cast<int>(meets));
        return *piece.Body;
    }

    void Join(const Piece& child) {
        RigidBody& limb = *child.Owner;
        const auto parent = std::ranges::find(pieces_, limb.jointParent_.Get(), &Piece::Owner);
        // Obstacles have a null owner, so the search with an empty handle could find one of them;
        // the handle itself is therefore checked as well. A parent that is kinematic or has
        // another carrier is not found by its owner, and then there is no joint.
        if (!limb.jointParent_ || parent == pieces_.end()) return;

        // The joint twists about its x axis, which is laid along the limb.
        const Vec3 along = Normalized(limb.shape_.Centre);
        // The turn of -90 degrees about y lays x onto z, the axis that the look rotation points
        // along the limb. A shape centred on the joint gives no direction, so up stands in.
        const Quat axis = LookRotation(along == Vec3(0) ? kUp : along) * Euler({0, -90, 0});
        const btTransform joint =
            toWorld_.inverseTimes(ToBullet(limb.GetNode().WorldPose())) * btTransform(ToBullet(axis));
        // Joints are rebuilt in every step, but the rest pose is taken only in the first one after
        // the release. Taken anew each time, it would follow the bodies and the limits would never
        // be reached.
        if (!limb.jointRest_) {
            const btTransform rest = parent->Body->getWorldTransform().inverseTimes(joint);
            limb.jointRest_ = Pose{FromBullet(rest.getOrigin()), FromBullet(rest.getRotation())};
        }
        auto& cone = *joints_.emplace_back(
            std::make_unique<btConeTwistConstraint>(*parent->Body, *child.Body, ToBullet(*limb.jointRest_),
                                                    child.Body->getWorldTransform().inverseTimes(joint)));
        // The same swing limit on both axes makes the cone round.
        cone.setLimit(limb.jointLimits_.x, limb.jointLimits_.x, limb.jointLimits_.y);
        // Passing true switches off collisions between the two joined bodies.
        world_.addConstraint(&cone, true);
    }

    void MoveNode(RigidBody& owner, const btRigidBody& body) const {
        Node& node = owner.GetNode();
        const btTransform placed = toWorld_ * body.getWorldTransform();
        const Quat rotation = glm::normalize(FromBullet(placed.getRotation()));
        const Vec3 toCentre = rotation * (owner.shape_.Centre * node.WorldPose().Scale);
        node.SetRotation(rotation);
        // Reverses the offset that `Volume` adds: with a shape centred 1 above an unturned,
        // unscaled node, a body at height 3 puts the node at 2.
        node.SetExactPosition(FromBullet(placed.getOrigin()) - DVec3(toCentre));
        owner.Velocity = FromBullet(body.getLinearVelocity());
        owner.AngularVelocity = FromBullet(body.getAngularVelocity());
    }

    btDiscreteDynamicsWorld& world_;
    btTransform toWorld_;
    std::deque<Piece> pieces_;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints_;
};

PhysicsWorld::PhysicsWorld() : solver_(std::make_unique<Solver>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return PerRun<PhysicsWorld>(); }

void PhysicsWorld::LetGo(RigidBody& body) {
    // A body made kinematic and let go again before the next step is still listed, and must not be
    // simulated twice.
    std::erase(loose_, Handle(body));
    loose_.emplace_back(body);
}

std::vector<RayHit> PhysicsWorld::Cast(const Ray& ray, float length, LayerMask layers) const {
    std::vector<RayHit> hits;
    for (Collider* collider : colliders_) {
        if (!(layers & MaskOf(collider->GetNode().Layer))) continue;
        // The volume is built from the pose of this moment, so a ray sees nodes that have moved
        // since the last step.
        if (const auto entry = Volume(*collider).Entry(ray, std::min<double>(length, kLongestRay))) {
            const auto distance = static_cast<float>(*entry);
            hits.push_back({collider, ray.Origin + ray.Direction * distance, distance});
        }
    }
    // Being stable, the sort keeps hits at equal distances in the order of `colliders_`.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

void PhysicsWorld::Step(float seconds) {
    // The carriers' speeds are found by dividing by this time, so it must not be zero.
    if (seconds <= 0) return;
    MoveBodies(seconds);

    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        // Looks for the pair both ways round, because `FindContacts` puts a sensing collider first
        // and the order can turn when `Senses` changes.
        return std::ranges::count(contacts, contact) +
                   std::ranges::count(contacts, Contact{contact.Second, contact.First}) >
               0;
    };
    for (const Contact& contact : before) {
        // A contact with a collider that no longer exists ends without a call, as there is nothing
        // left to pass on.
        if (contact.First && contact.Second && !holds(contacts_, contact)) Notify(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        // An earlier contact of this step may have put one of the two away.
        const bool stands = contact.First->IsLive() && contact.Second->IsLive();
        if (stands && !holds(before, contact)) Notify(contact, &Component::OnTriggerEnter);
    }
}

void PhysicsWorld::MoveBodies(float seconds) {
    std::erase_if(loose_, [](const Handle<RigidBody>& body) { return !body || body->kinematic_; });
    std::vector<RigidBody*> bodies;
    std::vector<const Node*> carriers;
    for (const Handle<RigidBody>& body : loose_) {
        // A body that is switched off stays in the list and goes on from where it is once it is
        // live again.
        if (!body->IsLive()) continue;
        bodies.push_back(body.Get());
        const Node* carrier = body->Carrier.Get();
        // Null goes into the list as well, and stands for the bodies without a carrier.
        if (std::ranges::count(carriers, carrier) == 0) carriers.push_back(carrier);

        const auto lastPlace = std::exchange(body->carrierPlace_, std::nullopt);
        if (carrier) body->carrierPlace_ = carrier->WorldPose().Position;
        // A carrier that went from x 10 to 10.2 in 0.02 seconds moves at 10 metres a second. In
        // the first step on a carrier there is no earlier place, so the speed is left alone.
        if (carrier && lastPlace) body->carrierVelocity_ = Vec3(*body->carrierPlace_ - *lastPlace) / seconds;
        // Once off the carrier, the body gets that speed a single time, since the exchange sets it
        // back to zero.
        if (!carrier) body->Velocity += std::exchange(body->carrierVelocity_, Vec3(0));
    }
    // Moving a node moves those below it, so the upper ones are put in place first.
    std::ranges::stable_sort(bodies, {}, [](const RigidBody* body) { return DepthOf(body->GetNode()); });

    for (const Node* carrier : carriers) {
        Simulation simulation(solver_->World, carrier);
        for (RigidBody* body : bodies) {
            if (body->Carrier.Get() == carrier) simulation.AddLoose(*body);
        }
        for (const Collider* collider : colliders_) {
            if (!collider->Solid || (carrier && !IsUnder(collider->GetNode(), carrier))) continue;
            const auto isItsShape = [collider](const RigidBody* body) { return &body->shape_ == collider; };
            // The search covers the loose bodies of all carriers, so bodies on different carriers
            // never meet, not even as obstacles. A kinematic body is not among them, and its solid
            // shape stands in the way like any other.
            if (std::ranges::none_of(bodies, isItsShape)) simulation.AddObstacle(*collider);
        }
        simulation.Run(seconds);
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
    std::vector<Contact> contacts;
    if (std::ranges::none_of(colliders_, &Collider::Senses)) return contacts;

    std::vector<Volume> volumes;
    std::vector<DVec3> reaches;
    // Fills both lists in the order of `colliders_`, so one index serves all three.
    for (const Collider* collider : colliders_) reaches.emplace_back(volumes.emplace_back(*collider).Reach());

    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i]->Senses) continue;
        for (std::size_t j = 0; j < colliders_.size(); ++j) {
            // Centres 3 apart along x with reaches of 1 and 1.5 leave a gap of 0.5, and a gap
            // along one axis is enough to rule the pair out.
            const DVec3 gap = glm::abs(volumes[i].Centre - volumes[j].Centre) - reaches[i] - reaches[j];
            if (gap.z > 0 || gap.x > 0 || gap.y > 0) continue;
            // A pair in which both sense comes up twice and is tested the first time. One that
            // does not sense is never `i`, so it has to be tested here wherever it stands in the
            // list.
            const bool alreadyTried = colliders_[j]->Senses && j < i;
            if (alreadyTried || &colliders_[i]->GetNode() == &colliders_[j]->GetNode()) continue;
            if (solver_->Overlap(volumes[i], volumes[j])) contacts.push_back({colliders_[i], colliders_[j]});
        }
    }
    return contacts;
}

void PhysicsWorld::Notify(const Contact& contact, void (Component::*hook)(Collider&)) {
    for (const auto& [own, other] : {contact, Contact{contact.Second, contact.First}}) {
        const auto& components = own->GetNode().Components();
        // Goes by index and asks for the size each time, because a hook may add components to the
        // node while the loop runs.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            // Asked just before each call, since an earlier hook may have switched this component
            // off.
            if (component.IsLive()) Guarded(component, [&, &other = other] { (component.*hook)(*other); });
        }
    }
}

}  // namespace engine
