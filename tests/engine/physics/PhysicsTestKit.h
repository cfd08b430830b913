/*
 * Shared base for the physics tests: a fixture that starts each test in an empty scene, helpers
 * that build boxes, balls and bodies, and a behaviour that records contact messages. Box and Ball
 * make only a collider, so an object stays without a rigidbody until Body is called on it. Tests
 * then advance time through the fixture's stepping and read the results from transforms, bodies or
 * the log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {

// Each frame runs exactly one fixed step, so a test counts steps by frames.
class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // At 0.02 s a frame, 50 steps make one second.
        frameDt = 0.02;
        LoadScene([](engine::Scene&) {});
    }

    engine::PhysicsWorld& world() { return engine::Physics::world(); }

    static engine::GameObject* Box(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size = engine::Vector3(1.f)) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static engine::GameObject* Ball(const std::string& name, const engine::Vector3& position, float radius = 0.5f) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return go;
    }
    static engine::Rigidbody* Body(engine::GameObject* go, bool kinematic = false, bool gravity = true) {
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetKinematic(kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }
};

// Writes down every contact message its object receives, as "Enter:Other" and so on.
class ContactLog : public engine::Behaviour {
public:
    ContactLog() = default;
    // Copies only the base part, so the log on an instantiated object starts empty instead of
    // repeating its source's entries.
    ContactLog(const ContactLog& other) : Behaviour(other) {}

    void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", *c.collider());
        lastCollision = c;
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", *c.collider()); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", *c.collider()); }

    // Matches the whole kind up to the colon at the start of an entry, so "Trigger" counts nothing
    // and an object's name cannot add to the count.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries)
            if (e.rfind(kind + ":", 0) == 0) ++n;
        return n;
    }
    void Clear() { entries.clear(); }

    std::vector<std::string> entries;
    engine::Collision lastCollision;

private:
    void Add(const std::string& kind, engine::Collider& other) { entries.push_back(kind + ":" + other.name()); }
};

}  // namespace fifteen::testing
