#pragma once

#include <exception>

// A numbered step of a save refused to go on; the step number is what the
// user is shown.
class SaveStepFailed : public std::exception
{
public:
    explicit SaveStepFailed(int step) : m_step(step) {}
    int step() const { return m_step; }
    const char *what() const noexcept override { return "save step failed"; }

private:
    int m_step;
};
