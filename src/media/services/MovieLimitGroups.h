// A starting movie files itself into the limit group its template names,
// so that the oldest members close when the group is full. The movie
// manager answers (it also files every movie it makes).
//
// Neutral: the movie is not filed on its start.
//
// Main thread.
#pragma once

class CMovieImpl;

class MovieLimitGroups {
public:
    virtual ~MovieLimitGroups() = default;
    virtual void AddToLimitGroup(CMovieImpl* movie) { (void)movie; }
};
