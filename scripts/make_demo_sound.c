/* Synthesises the demo's click sound: a short 880 Hz tone with a quick
 * fade, mono 22050 Hz, written as Ogg Vorbis.
 *
 * Build and run from the repository root:
 *   cc scripts/make_demo_sound.c -o /tmp/make_demo_sound \
 *      $(pkg-config --cflags --libs vorbisenc vorbis ogg) -lm
 *   /tmp/make_demo_sound demo/Data/Sounds/click.ogg
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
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

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "click.ogg";
    const long rate = 22050;
    const long samples = rate / 5; /* 0.2 s */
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
    vorbis_comment_add_tag(&vc, "TITLE", "Quorvane demo click");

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
    for (long i = 0; i < samples; ++i) {
        const double t = (double)i / (double)rate;
        const double fade = 1.0 - (double)i / (double)samples;
        buffer[0][i] = (float)(0.5 * sin(2.0 * M_PI * 880.0 * t) * fade * fade);
    }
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
