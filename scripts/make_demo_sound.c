/* Synthesises the demo's sounds, mono 22050 Hz, written as Ogg Vorbis:
 *   click       a short 880 Hz tone with a quick fade (the default)
 *   chime       a bell-like pair of partials that rings out (found object)
 *   wind        two seconds of softly swelling filtered noise (ambience)
 *   menu_music  eight seconds of a slow four-chord loop that repeats
 *               without a seam (the menu's music)
 *   game_start  a rising three-note arpeggio of 0.6 s (the menu appears)
 *
 * Build and run from the repository root:
 *   cc scripts/make_demo_sound.c -o /tmp/make_demo_sound \
 *      $(pkg-config --cflags --libs vorbisenc vorbis ogg) -lm
 *   /tmp/make_demo_sound demo/Data/Sounds/click.ogg
 *   /tmp/make_demo_sound demo/Data/Sounds/chime.ogg chime
 *   /tmp/make_demo_sound demo/Data/Sounds/wind_env.ogg wind
 *   /tmp/make_demo_sound demo/Data/Music/menu_mus.ogg menu_music
 *   /tmp/make_demo_sound demo/Data/Sounds/game_start.ogg game_start
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <vorbis/vorbisenc.h>

static void write_pages(ogg_stream_state* os, FILE* out, int flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        fwrite(page.header, 1, (size_t)page.header_len, out);
        fwrite(page.body, 1, (size_t)page.body_len, out);
    }
}

/* A fixed generator, so that the files come out the same on every run. */
static unsigned long g_seed = 12345;
static double noise(void)
{
    g_seed = g_seed * 1103515245UL + 12345UL;
    return (double)((g_seed >> 16) & 0x7FFF) / 16383.5 - 1.0;
}

/* Fills `buffer` with `samples` samples of the kind; the sample count of a
 * kind comes from sample_count. */
static long sample_count(const char* kind, long rate)
{
    if (strcmp(kind, "chime") == 0)
        return rate; /* 1 s */
    if (strcmp(kind, "wind") == 0)
        return rate * 2;
    if (strcmp(kind, "menu_music") == 0)
        return rate * 8;
    if (strcmp(kind, "game_start") == 0)
        return rate * 3 / 5;
    return rate / 5; /* click: 0.2 s */
}

static void synthesise(const char* kind, long rate, long samples, float* buffer)
{
    if (strcmp(kind, "chime") == 0) {
        for (long i = 0; i < samples; ++i) {
            const double t = (double)i / (double)rate;
            const double ring = exp(-4.0 * t);
            buffer[i] = (float)(0.4 * ring * (sin(2.0 * M_PI * 1318.5 * t) + 0.5 * sin(2.0 * M_PI * 1975.5 * t)));
        }
        return;
    }
    if (strcmp(kind, "wind") == 0) {
        /* Noise through a one-pole low-pass; the swell is one sine period,
         * so the loop closes at silence level on both ends. */
        double low = 0.0;
        for (long i = 0; i < samples; ++i) {
            low += 0.05 * (noise() - low);
            const double swell = 0.6 - 0.4 * cos(2.0 * M_PI * (double)i / (double)samples);
            buffer[i] = (float)(1.2 * low * swell);
        }
        return;
    }
    if (strcmp(kind, "menu_music") == 0) {
        /* Four chords of two seconds; each note fades in and out within
         * its chord, so the end meets the start. */
        static const double chords[4][3] = {
            {220.00, 261.63, 329.63}, /* A minor */
            {174.61, 220.00, 261.63}, /* F */
            {196.00, 246.94, 293.66}, /* G */
            {164.81, 207.65, 246.94}, /* E */
        };
        const long per_chord = samples / 4;
        for (long i = 0; i < samples; ++i) {
            const int c = (int)(i / per_chord);
            const double t = (double)i / (double)rate;
            const double local = (double)(i % per_chord) / (double)per_chord;
            const double envelope = sin(M_PI * local);
            double v = 0.0;
            for (int n = 0; n < 3; ++n)
                v += sin(2.0 * M_PI * chords[c][n] * t);
            buffer[i] = (float)(0.18 * envelope * v);
        }
        return;
    }
    if (strcmp(kind, "game_start") == 0) {
        /* C, E, G: each note starts a fifth of a second after the last and
         * rings on under the next, all fading out together at the end. */
        static const double notes[3] = {523.25, 659.25, 783.99};
        for (long i = 0; i < samples; ++i) {
            const double t = (double)i / (double)rate;
            const double tail = 1.0 - (double)i / (double)samples;
            double v = 0.0;
            for (int n = 0; n < 3; ++n) {
                const double start = 0.2 * n;
                if (t >= start)
                    v += exp(-3.0 * (t - start)) * sin(2.0 * M_PI * notes[n] * (t - start));
            }
            buffer[i] = (float)(0.3 * v * tail);
        }
        return;
    }
    for (long i = 0; i < samples; ++i) {
        const double t = (double)i / (double)rate;
        const double fade = 1.0 - (double)i / (double)samples;
        buffer[i] = (float)(0.5 * sin(2.0 * M_PI * 880.0 * t) * fade * fade);
    }
}

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "click.ogg";
    const char* kind = argc > 2 ? argv[2] : "click";
    const long rate = 22050;
    const long samples = sample_count(kind, rate);
    FILE* out = fopen(path, "wb");
    if (!out) {
        perror(path);
        return 1;
    }

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) != 0) {
        fprintf(stderr, "encoder set-up failed\n");
        return 1;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    char title[64];
    snprintf(title, sizeof(title), "Quorvane demo %s", kind);
    vorbis_comment_add_tag(&vc, "TITLE", title);

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);

    ogg_stream_state os;
    ogg_stream_init(&os, 0x51D0); /* any fixed serial keeps the output reproducible */
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    write_pages(&os, out, 1);

    float** buffer = vorbis_analysis_buffer(&vd, (int)samples);
    synthesise(kind, rate, samples, buffer[0]);
    vorbis_analysis_wrote(&vd, (int)samples);
    vorbis_analysis_wrote(&vd, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, NULL);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            write_pages(&os, out, 0);
        }
    }
    write_pages(&os, out, 1);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    fclose(out);
    printf("wrote %s\n", path);
    return 0;
}
