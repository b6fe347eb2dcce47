#pragma once

#include <memory>

#include "sim/RandomGenerator.h"
#include "sim/World.h"
#include "store/Defaults.h"

namespace tavones::test {

// A small world with the default catalogue and no creatures: 26 x 24 cells,
// the grid of a 1024x768 screen with the panel shown.
struct TestWorld {
    explicit TestWorld(std::uint64_t seed = 1) : rng(seed), world(settings, rng) {
        RestoreDefaults(settings);
        settings.SettingsLoaded = true;
        world.WorldMaxX = 25;
        world.WorldMaxY = 23;
    }

    tCreatureProperties& Species(int i) { return world.Record(i); }

    // A creature of species `species` at (x, y), appended to the population.
    TEvoCreature& Place(int species, int x, int y, int energy, int speed, int heading = 0, tSex sex = tSex::Male) {
        auto c = world.CreateCreature();
        c->AssignSpecies(world, species);
        c->X = x;
        c->Y = y;
        c->Energy = energy;
        c->Speed = speed;
        c->Heading = heading;
        c->Sex = sex;
        return world.Population.Append(std::move(c));
    }

    // A creature that is not in the population.
    std::unique_ptr<TEvoCreature> Loose(int species, int x, int y, int energy, int speed, int heading = 0,
                                        tSex sex = tSex::Male) {
        auto c = world.CreateCreature();
        c->AssignSpecies(world, species);
        c->X = x;
        c->Y = y;
        c->Energy = energy;
        c->Speed = speed;
        c->Heading = heading;
        c->Sex = sex;
        return c;
    }

    Settings settings;
    RandomGenerator rng;
    World world;
};

// Species numbers of the default catalogue.
inline constexpr int Ogre = 0, Ant = 1, Bird = 2, Thistle = 3, Rose = 4, ButterFly = 5, Tree = 6, Tigger = 7, Pooh = 8,
                     Eeyore = 9, Piglet = 10, Bluebird = 11;

}  // namespace tavones::test
